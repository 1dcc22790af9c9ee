#!/usr/bin/env bash
# Writes the source that fills the memory (the one the assembly benchmark
# uses) to standard output: six programs of <lines> lines each (default
# 5413), every line labelled, with address operands that name labels far
# away in the same program and in the next one, literals and DC constants.
# Eight lines take 16 words, so the default fills about 65000 words.
set -euo pipefail
awk -v lines="${1:-5413}" 'BEGIN {
  k = 6; body = lines - 3
  for (p = 0; p < k; p++) {
    name = "PRG" sprintf("%c", 65 + p); next_ = "PRG" sprintf("%c", 65 + (p + 1) % k)
    print name "\tSTART"
    for (i = 0; i < body; i++) {
      far = "L" p "X" ((i + int(body / 2)) % body)
      s = "L" p "X" i; m = i % 8
      if (m == 0) s = s "\tLD\tGR1," far
      else if (m == 1) s = s "\tADDA\tGR1," far ",GR2"
      else if (m == 2) s = s "\tCPA\tGR1,=" i
      else if (m == 3) s = s "\tST\tGR1," far
      else if (m == 4) s = s "\tCALL\t" next_
      else if (m == 5) s = s "\tDC\t" far
      else if (m == 6) s = s "\tLAD\tGR2," far
      else s = s "\tDC\t" i ",#00FF"
      print s
    }
    print "\tRET\n\tEND"
  }
}'
