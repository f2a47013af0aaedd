# The two commands a newcomer needs: `make play` and `make test`.
# Both install what is missing (scripts/install-deps), configure and build into build/.
# `make test` also builds the browser version (build-web/site/) and plays it in Chromium; `make web`
# builds only that, and `make serve` serves it on this machine.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

FUZZ_SECONDS ?= 60

.PHONY: play test build deps web-deps web serve bench asan soak fuzz clean

play: build
	scripts/play $(PLAY_ARGS)

test: web-deps
	$(MAKE) build WEB_TESTS=1
	JOBS=$(JOBS) scripts/build-web
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 300

build: deps
	cmake --preset default $(if $(RB_WERROR),-DRB_WERROR=$(RB_WERROR)) $(if $(WEB_TESTS),-DRB_WEB_SITE=$(CURDIR)/build-web/site)
	cmake --build build -j $(JOBS)

deps:
	scripts/install-deps

web-deps:
	scripts/install-deps --web

web: web-deps
	cmake --preset default $(if $(RB_WERROR),-DRB_WERROR=$(RB_WERROR))
	JOBS=$(JOBS) scripts/build-web

serve: web
	scripts/serve-web

bench: build
	scripts/run-benchmarks

asan: deps
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) --timeout 600

# The long runs: the bot, the monkey, the leak-checked window tests and the crash trials (scripts/soak).
soak: build
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	JOBS=$(JOBS) scripts/soak

# Each libFuzzer target for FUZZ_SECONDS over its seeds (clang; scripts/run-fuzz).
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRB_FUZZ=ON \
	  -DRB_BUILD_TESTS=OFF -DRB_BUILD_BENCH=OFF \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
	cmake --build build-fuzz -j $(JOBS) --target fuzz_level_file fuzz_bool_array fuzz_command_line fuzz_store_reads fuzz_daily_timer
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz

clean:
	rm -rf build build-asan build-fuzz build-web
