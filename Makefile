# The two README commands are `make run` and `make test`; the rest are helpers.
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
RELEASE := build/release
TESTING := build/test
BENCH   := build/bench
FUZZ    := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_READERS := con coul jpeg bmp caps figures aln trees

.PHONY: run test bench fuzz data install deps build clean format

deps:
	@scripts/install-deps

# Configuring needs the packages, so it waits for them even under make -j.
$(RELEASE)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALINE_TESTS=OFF \
	      -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS) --target tessaline

# Builds and starts the program in data/, where it finds its default data.
run: build
	cd data && ../$(RELEASE)/tessaline

# Builds every test with the sanitizers on and runs them all.
test: deps
	cmake -S . -B $(TESTING) -DCMAKE_BUILD_TYPE=Debug -DTESSALINE_SANITIZE=ON -DTESSALINE_TESTS=ON
	cmake --build $(TESTING) -j $(JOBS)
	cd $(TESTING) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DTESSALINE_TESTS=OFF -DTESSALINE_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS)
	@for b in $(BENCH)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done
	@echo "== recolouring against ImageMagick" && bench/compare-recolour $(BENCH)
	@echo "== start-up"
	@cd data && TESSALINE_REPORT_STARTUP=1 QT_QPA_PLATFORM=offscreen ../$(BENCH)/tessaline 2>/dev/null

# Runs each reader's libFuzzer program for FUZZ_SECONDS, one reader after another, from its
# seed corpus in tests/fuzz/corpus. New inputs go to $(FUZZ)/found, faults to $(FUZZ)/crashes;
# add an input that found a fault to the seed corpus once it is mended.
fuzz:
	@scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	      -DCMAKE_C_COMPILER=clang-14 -DTESSALINE_TESTS=ON -DTESSALINE_TOOLS=OFF \
	      -DTESSALINE_SANITIZE=ON -DTESSALINE_FUZZ=ON \
	      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -Wno-unknown-warning-option"
	cmake --build $(FUZZ) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_READERS))
	@for r in $(FUZZ_READERS); do \
	    mkdir -p $(FUZZ)/found/$$r $(FUZZ)/crashes/$$r && \
	    echo "== fuzz_$$r for $(FUZZ_SECONDS) s" && \
	    LSAN_OPTIONS=suppressions=tests/support/lsan.supp \
	        $(FUZZ)/tests/fuzz/fuzz_$$r -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ)/crashes/$$r/ $(FUZZ)/found/$$r tests/fuzz/corpus/$$r \
	        || exit 1; \
	done

# Regenerates the default data files from their sources (deterministic).
data: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS) --target tessaline_make_data
	$(RELEASE)/tools/tessaline_make_data data

install: build
	cmake --build $(RELEASE) -j $(JOBS)
	cmake --install $(RELEASE) --prefix $(PREFIX)

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
