# Checks the tests that ctest did not run against those that tests/skips.txt allows to skip, and for what reason. Its
# first file is that list, its second ctest's JUnit report. It prints each skip that it allows, and each other one,
# and fails if there is another. Run by scripts/test.

FNR == NR {
    separator = index($0, ": ")
    if (/^#/ || separator == 0) next
    allowed[substr($0, 1, separator - 1)] = substr($0, separator + 2)
    next
}

/<testcase / {
    match($0, /name="[^"]*"/)
    name = substr($0, RSTART + 6, RLENGTH - 7)
    # A test of many cases is named with its case alone.
    sub(/  # GetParam\(\) = .*/, "", name)
    skipped = /status="notrun"/
    said = ""
}

# What it printed, without the report's own markup.
skipped {
    line = $0
    gsub(/<[^>]*>/, "", line)
    gsub(/&lt;/, "<", line)
    gsub(/&gt;/, ">", line)
    gsub(/&quot;/, "\"", line)
    gsub(/&apos;/, "'", line)
    gsub(/&amp;/, "\\&", line)
    if (line ~ /[^ \t]/) said = said line "\n"
}

/<\/testcase>/ && skipped {
    skipped = 0
    if (name in allowed && index(said, allowed[name]) > 0) {
        allowedSkips[++allowedCount] = name ": " allowed[name]
        next
    }
    refused++
    why = name in allowed ? " for that reason" : ""
    printf "%s did not run, and tests/skips.txt does not allow it%s. It said:\n%s", name, why, said
}

END {
    if (allowedCount > 0) print "Skipped, as tests/skips.txt allows:"
    for (i = 1; i <= allowedCount; i++) print "    " allowedSkips[i]
    exit refused > 0
}
