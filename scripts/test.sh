#!/usr/bin/env bash
# Builds everything and runs every test: unit and GUI tests, the sanitizer build, the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage says when it starts, so a slow run shows where its time went.
stage() { echo "== [${SECONDS}s] $*"; }

stage "install and build"
scripts/setup.sh --test
stage "tests"

( cd build && ctest --output-on-failure -j2 )

stage "package"
# The desktop metadata, and the Debian package made from the build above.
appstreamcli validate --no-net content/desktop/*.metainfo.xml
desktop-file-validate content/desktop/*.desktop
rm -f build/ravelnook_*.deb
( cd build && cpack -G DEB >/dev/null )
dpkg-deb --info build/ravelnook_*.deb
dpkg-deb --contents build/ravelnook_*.deb
lintian --fail-on error --info build/ravelnook_*.deb

stage "sanitizer build and tests"
# Core and window tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (the shipped-quest and greyscale tests need the content, which this build does not make).
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DRAVEL_PCH=ON \
  -DRAVEL_SANITIZE=ON -DRAVEL_WERROR=ON \
  -DRAVEL_BUILD_GUI=ON -DRAVEL_BUILD_CONTENT=OFF -DRAVEL_BUILD_BENCH=OFF
cmake --build build-asan --target ravel_rules_tests ravel_platform_tests ravel_ui_tests
( cd build-asan && ASAN_OPTIONS=detect_leaks=1 ./ravel_rules_tests --gtest_brief=1 )
( cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 ./ravel_platform_tests --gtest_brief=1 )
( cd build-asan && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    ./ravel_ui_tests --gtest_brief=1 --gtest_filter='-*Shipped*:GreyscaleTest.*' )

stage "fuzzing"
# Fuzz every parser of outside input for a while, seeded with the committed fixtures.
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
stage "done"
