# Tolvane: `make run` builds and starts the window, `make check` builds it and
# runs its tests (the quick round of everyday work), `make test` builds
# everything twice (normal, and with AddressSanitizer + UndefinedBehaviorSanitizer),
# the parts without Qt a third time with ThreadSanitizer for the tests that run
# threads, cross-builds the parts without Qt for Windows, builds the web page,
# and runs the whole suite (the Windows build's under Wine), then builds the
# Debian package, checks it with lintian, installs it, uses it and purges it,
# as CI does. All first install the Debian packages that are missing. Our
# builds treat compiler warnings as errors (TOLVANE_WERROR, off for anybody
# else's build).

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows
WEB_BUILD  ?= build-web
WEB_PORT   ?= 8027
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 600

PACKAGES = cmake make g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev \
           fonts-dejavu-core zlib1g-dev libdeflate-dev libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev \
           nlohmann-json3-dev libcli11-dev clang-14 libclang-rt-14-dev clang-tidy libstb-dev libgif-dev qt6-svg-dev \
           libqt6svg6 desktop-file-utils libxml2-utils shared-mime-info appstream scdoc librsvg2-bin man-db \
           dpkg-dev lintian g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 chromium \
           emscripten node-acorn debian-archive-keyring
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Our own builds: warnings are errors.
OURS = -DTOLVANE_WERROR=ON
# Debian's build flags with every hardening feature: the plain build is built
# as Debian builds its packages, and the package is made from it.
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
DEBIAN_FLAGS = -DCMAKE_C_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CFLAGS)" \
  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) LDFLAGS)"

.PHONY: deps build run check test tsan tidy golden bench fuzz screenshots demo windows package web web-serve \
        web-bench install clean

deps:
	@# Node.js and npm count as present when their commands are, whichever package brought them
	@# (Debian's npm conflicts with the nodejs of other sources, which carries its own npm).
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done; \
	  command -v node >/dev/null 2>&1 || echo nodejs; command -v npm >/dev/null 2>&1 || echo npm); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi
	@# The browser tests' Playwright and axe as pinned, anew when the pins changed (no browser
	@# download: the tests drive Debian's chromium).
	@[ tests/browser/node_modules/.package-lock.json -nt tests/browser/package-lock.json ] || \
	  (cd tests/browser && npm ci --no-audit --no-fund)

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BENCH=ON $(OURS) $(DEBIAN_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/src/gui/tolvane

# The plain build and its tests, nothing more.
check: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The web page first: the plain suite holds its engine against tolvane-report.
test: web check
	$(MAKE) --no-print-directory tidy
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON -DTOLVANE_BENCH=OFF $(OURS)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) -E '$(NOT_UNDER_ASAN)'
	$(MAKE) --no-print-directory tsan
	$(MAKE) --no-print-directory windows
	$(MAKE) --no-print-directory package
	lintian --fail-on error,warning --display-info tolvane_*.deb
	$(SUDO) tests/package/check-package.sh tolvane_*.deb

# The browser's tests hold the page (the same WebAssembly in every build)
# against tolvane-report's JSON: the plain build runs them, and the report's
# own tests run under the sanitizers (the browser's would add four minutes
# to each make test for code that the sanitizers do not see: the page's).
NOT_UNDER_ASAN = ^(web_engine|web_page|web_saves|browser_pages)$$

# ThreadSanitizer over the tests without Qt that run threads: the worker
# helper, the table of many saves and its games, the timelapse, the load
# (its session scan beside the walk), and tolvane-report's --table and
# --timelapse as processes. Qt is not built for ThreadSanitizer, so the
# window stays out of this build (TOLVANE_GUI=OFF); no report is suppressed.
TSAN_TESTS ?= ^(Workers|SaveTableTest|GamesTest|SavesGamesTest|Timelapse|WorldTimelapseTest|LoadTest|TableReport|TimelapseReport)\.
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
	  -DTOLVANE_TSAN=ON -DTOLVANE_GUI=OFF -DTOLVANE_BENCH=OFF $(OURS)
	cmake --build $(TSAN_BUILD) -j$(JOBS) --target form_test report_test
	cd $(TSAN_BUILD) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	  ctest --output-on-failure -j$(JOBS) -R '$(TSAN_TESTS)'

# The naming rules of .clang-tidy over every source file below src/ (clang
# reads the build's GCC options: one it does not know is no finding).
tidy: build
	run-clang-tidy -quiet -extra-arg=-Wno-unknown-warning-option -p $(BUILD) '$(CURDIR)/src/' > $(BUILD)/clang-tidy.log 2>&1 || \
	  { grep -E 'error:|warning:' -A3 $(BUILD)/clang-tidy.log; exit 1; }
	@echo "clang-tidy: no findings"

# Writes the committed reports of the demo save and the map picture of the
# test fixture anew (tests/golden) and shows how they changed.
golden: build
	cd $(BUILD) && TOLVANE_UPDATE_GOLDEN=1 ./tests/cli/report_test --gtest_filter='GoldenReport.*'
	cd $(BUILD) && TOLVANE_UPDATE_GOLDEN=1 ./tests/form/form_test --gtest_filter='WorldRaster.FixtureMatchesTheCommittedPicture'
	git diff --stat -- tests/golden; git --no-pager diff -- tests/golden

bench: build
	$(BUILD)/bench/tolvane_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/tolvane_window_bench

# One run of the large save's load in the web page's engine (node) against
# tolvane-report, as ratios.
web-bench: web build
	TOLVANE_PAGE=$(WEB_BUILD) TOLVANE_REPORT=$(BUILD)/src/cli/tolvane-report \
	  TOLVANE_WRITE_SAVES=$(BUILD)/tests/web/write_web_saves node --no-experimental-fetch bench/web-load.mjs

# Coverage-guided fuzzing of the whole load-and-analyse path with libFuzzer;
# new crashes land in fuzz/corpus/crashes, to be committed with their fix.
fuzz: deps
	CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_FUZZ=ON \
	  -DTOLVANE_GUI=OFF -DTOLVANE_BENCH=OFF -DTOLVANE_WERROR=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_load fuzz_seeds
	mkdir -p $(FUZZ_BUILD)/corpus fuzz/corpus/crashes
	$(FUZZ_BUILD)/fuzz/fuzz_seeds $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/fuzz/fuzz_load -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 \
	  -max_len=2000000 -artifact_prefix=fuzz/corpus/crashes/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus fuzz/corpus/seeds

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/gui/tolvane --screenshots docs/screenshots examples/demo.CivWarlordsSave examples/demo-turn-120.CivWarlordsSave
	$(BUILD)/src/cli/tolvane-report --timelapse docs/timelapse.gif $(wildcard examples/demo*.CivWarlordsSave) --frame-ms 1200
	$(BUILD)/src/cli/tolvane-report examples/demo.CivWarlordsSave --check ShowAICheckBox -q --export-html $(BUILD)/demo.html
	node tests/browser/screenshot.mjs $(BUILD)/demo.html docs/screenshots/html-demo.png 1280 800 light TabSheet5
	$(BUILD)/src/cli/tolvane-report --games examples --rules examples/event-rules.json --format html \
	  > $(BUILD)/games.html || true
	node tests/browser/screenshot.mjs $(BUILD)/games.html docs/screenshots/html-games.png 1280 800 light
	$(MAKE) --no-print-directory web
	node tests/web/screenshot.mjs $(WEB_BUILD) examples/demo.CivWarlordsSave docs/screenshots/web-demo.png 1280 800 TabSheet5
	node tests/web/screenshot.mjs $(WEB_BUILD) examples/demo.CivWarlordsSave docs/screenshots/web-phone.png 360 740

# The libraries, tolvane-report.exe and the tests without Qt, cross-built for
# Windows with MinGW-w64 into build-windows/; the tests run under Wine
# (cmake/wine-run.sh). Wine's _popen loses a child's exit status or its
# output now and then (3 of 16 runs of report_test here, in different
# cases): a test program that fails runs once more, and fails the build only
# if it fails again.
windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DTOLVANE_GUI=OFF -DTOLVANE_BENCH=OFF $(OURS)
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j$(JOBS) --repeat until-pass:2

# The Debian package tolvane_VERSION_ARCH.deb in this folder, made by CPack
# (cmake/Packaging.cmake) from the plain build, which is built as Debian
# builds: dpkg-buildflags' flags with every hardening feature. Only the
# programs and their files are installed into it, stripped; the tests and
# benchmarks beside them stay out.
package: build
	rm -f $(BUILD)/tolvane_*.deb tolvane_*.deb
	cd $(BUILD) && cpack
	cp $(BUILD)/tolvane_*.deb .
	@ls -l tolvane_*.deb

# The web page: the parts without Qt compiled to WebAssembly with Debian's
# emscripten into $(WEB_BUILD)/ (index.html, tolvane.js, tolvane.css,
# licences/), a folder to open in a browser or to put on any static host. zlib,
# libdeflate and giflib come from Debian's source packages, fetched by apt into
# $(WEB_BUILD)/cmake with a configuration of the build's own (no root needed).
web: deps
	cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DTOLVANE_PAGE_DIR=$(abspath $(WEB_BUILD))
	cmake --build $(WEB_BUILD)/cmake -j$(JOBS)

# The page on this machine only, for trying it: http://127.0.0.1:$(WEB_PORT)/
web-serve: web
	@echo "The page: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)

# Both programs, the launcher, the saves' MIME type, the icon, the manual
# pages, the README and the licences under PREFIX (/usr/local unless given).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

demo: build
	$(BUILD)/tools/make_demo examples

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(WEB_BUILD) tolvane_*.deb
