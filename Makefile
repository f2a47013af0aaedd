# The two commands a newcomer needs: `make play` and `make test`.
# Both install what is missing (scripts/install-deps), configure and build into build/.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PLAY_ARGS ?=

.PHONY: play test build deps bench asan clean

play: build
	scripts/play $(PLAY_ARGS)

test: build
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 300

build: deps
	cmake --preset default $(if $(RB_WERROR),-DRB_WERROR=$(RB_WERROR))
	cmake --build build -j $(JOBS)

deps:
	scripts/install-deps

bench: build
	scripts/run-benchmarks

asan: deps
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS) --timeout 600

clean:
	rm -rf build build-asan
