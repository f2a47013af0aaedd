#pragma once
// Booleans and boolean arrays in the saved state: a bool is the integer 1 or 0; a bool array is
// a Base64 record of a type tag (2), a little-endian 32-bit count and the packed flags.
#include <string>
#include <vector>

class PrefsCodec {
public:
    static bool SetBool(const std::string& name, bool value);
    static bool GetBool(const std::string& name, bool defaultValue);
    static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

    // The record's bytes, shared with the save-format documentation and tests.
    static std::vector<unsigned char> EncodeRecord(const std::vector<bool>& boolArray);
};
