# Reports each #include that reaches up a floor, up the order of the game's folders, or takes a wrapped library out of
# its folder. `floors` lists the floors from the bottom up, and `gameFolders` the game's folders likewise, those that
# stand side by side joined by "+". Run by scripts/lint.

BEGIN {
    count = split(floors, names, " ")
    for (i = 1; i <= count; i++) height[names[i]] = i
    # Programs and tests stand on top of everything.
    height["tools"] = height["tests"] = height["benchmarks"] = count + 1
    # The fuzz targets take in what the whole application does, and its tests replay them.
    height["fuzz"] = height["app"]

    # A folder of the game, below game/; a half's own name stands for the files at its root.
    layers = split(gameFolders, layer, " ")
    for (i = 1; i <= layers; i++) {
        sides = split(layer[i], side, "+")
        for (j = 1; j <= sides; j++) rank[side[j]] = i
    }

    # A library's headers, and the folders of the engine that wrap it.
    wrappers["^SDL"] = "platform|render|ui"
    wrappers["^(GLES[0-9]*|GL|EGL|KHR)/"] = "render"
    wrappers["^(bullet/|bt[A-Z]|Bullet|LinearMath/)"] = "physics"
    wrappers["^(recastnavigation/|Recast|Detour)"] = "navigation"
    wrappers["^(AL/|al[a-z]*[.]h)"] = "audio"
    wrappers["^curl/"] = "platform"
    wrappers["^openssl/"] = "formats"
}

function report(place, problem) {
    print place ": " problem
    problems++
}

/^[ \t]*#[ \t]*include/ {
    split($0, pieces, /["<>]/)
    header = pieces[2]
    place = FILENAME ":" FNR
    split(FILENAME, own, "/")
    split(header, other, "/")
    # A floor's tests stand on that floor, and the shared fixtures on the engine.
    floor = own[1] != "tests" ? own[1] : own[2] == "support" ? "engine" : own[2]
    target = other[1] == "tests" && own[1] == "tests" ? (other[2] == "support" ? "engine" : other[2]) : other[1]

    if ($0 ~ /include[ \t]*"/) {
        if (!(target in height) || header ~ /\.\.\//) report(place, header " is not named from the repository's root")
        else if (height[target] > height[floor]) report(place, floor " includes " header ", which is above it")
        else if (own[1] == "game" && other[1] == "game") {
            checkGameOrder(place, gameFolder(FILENAME), gameFolder(header), header)
        }
        includes++
        includer[includes] = FILENAME
        included[includes] = header
        includedAt[includes] = place
    } else if (own[1] != "benchmarks") {  # They use the bare libraries as yardsticks.
        for (library in wrappers) {
            if (header !~ library) continue
            if (FILENAME ~ "^(tests/)?engine/(" wrappers[library] ")/") exposes[FILENAME] = header
            else report(place, header " belongs in engine/(" wrappers[library] ")")
        }
    }
}

function gameFolder(file, steps) {
    return split(file, steps, "/") < 4 ? steps[2] : steps[2] "/" steps[3]
}

function checkGameOrder(place, from, to, header) {
    if (!(from in rank)) {
        if (!(from in unplaced)) report(place, "game/" from " has no place in the order of the game's folders")
        unplaced[from] = 1
    } else if (!(to in rank)) {
        report(place, header " is in game/" to ", which has no place in the order of the game's folders")
    } else if (rank[to] > rank[from]) {
        report(place, "game/" from " includes " header ", which is above it")
    }
}

function folder(file, steps) {
    sub(/^tests\//, "", file)
    split(file, steps, "/")
    return steps[1] "/" steps[2]
}

# A header that includes a wrapped library, directly or not, is private to its folder.
END {
    do {
        spread = 0
        for (i = 1; i <= includes; i++) {
            if (!(included[i] in exposes) || (includer[i] in exposes)) continue
            if (folder(includer[i]) != folder(included[i])) continue
            exposes[includer[i]] = exposes[included[i]]
            spread = 1
        }
    } while (spread)

    for (i = 1; i <= includes; i++) {
        if ((included[i] in exposes) && folder(includer[i]) != folder(included[i])) {
            report(includedAt[i], included[i] " brings " exposes[included[i]] " out of " folder(included[i]))
        }
    }
    exit problems > 0
}
