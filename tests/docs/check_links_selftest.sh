#!/usr/bin/env bash
# The link check passes a page whose links all resolve, and names each broken
# link of a page that has some.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/check_links.py
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(python3 "$check" "$here/fixture/good.md") || fail "good.md reported broken: $out"

out=$(python3 "$check" "$here/fixture/broken.md")
[ $? -eq 1 ] || fail "broken.md passed: $out"
for expected in "broken.md:3: pictures/gone.png: no such file" \
    "broken.md:3: ../fixture/nothing.md: no such file" \
    "broken.md:4: good.md#third-part: no heading with that anchor" \
    "broken.md:4: #nowhere: no heading with that anchor" \
    "broken.md:5: pictures/gone.svg: no such file"; do
    grep -qF -- "$expected" <<<"$out" || fail "not reported: $expected; got: $out"
done
[ "$(grep -c ': no ' <<<"$out")" -eq 5 ] || fail "more than the five broken links reported: $out"
echo PASS
