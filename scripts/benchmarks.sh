# The speed benchmarks (Google Benchmark programs, outside the default build), in the order scripts/bench.sh runs
# them. Sourced by scripts/bench.sh, which builds and runs them, and by scripts/test.sh, which builds them so that
# none stops building unnoticed. A new benchmark program is added here.
benchmarks=(bench_posting bench_member_import bench_score_entry bench_results bench_spread bench_holebyhole
            bench_players bench_skins bench_board bench_board_web bench_board_follow bench_phone_scoring bench_field_ops bench_handicaps bench_match bench_merged
            bench_cards bench_pictures bench_skins_window bench_results_pdf bench_shared_start bench_start
            bench_first_openings bench_rescore)
