#!/usr/bin/env bash
# Prints every SCORES and HDCP row of one tournament of a database file (closed, or a copy), a column a line, in a
# fixed order and without the write-mode column DUMMY, so that two runs of a command (two builds, or two ways of
# working) can be compared with diff: bench_handicaps' BENCH_HANDICAPS_AFTER leaves such a file.
#   scripts/dump-scores.sh DATABASE PLYFLD [PLYFLDNO]      e.g. scripts/dump-scores.sh after.gdb 2026-10-03 1
set -euo pipefail
db=$1
plyfld=$2
plyfldno=${3:-1}
[[ $plyfld =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ && $plyfldno =~ ^[0-9]+$ ]] || { echo "usage: $0 DATABASE YYYY-MM-DD [NUMBER]" >&2; exit 2; }
teams="T0_TM, T1_TM, T2_TM, T3_TM, T4_TM, T5_TM, T6_TM, T7_TM, T8_TM"
isql-fb -user SYSDBA -q "$db" <<SQL | grep -v '^DUMMY '
SET LIST ON;
SELECT * FROM SCORES WHERE PLYFLD = '$plyfld' AND PLYFLDNO = $plyfldno ORDER BY PLYERID, RNDNO, NET, $teams;
SELECT * FROM HDCP WHERE PLYFLD = '$plyfld' AND PLYFLDNO = $plyfldno ORDER BY PLYERID, RNDNO, LEAGUE, HIDEIT;
SQL
