#!/usr/bin/env bash
# Checks that the program's folders include one another one way only:
#   app -> every folder; the pages (catalogue, settings, preview) -> session, widgets,
#   printing, fontfiles, platform; printing -> session, widgets, fontfiles, platform;
#   session, widgets, fontfiles -> platform; platform -> nothing of ours.
# A page's header (*Page.h) and the frame's (app/Mainform.h) are for the frame alone
# (and the tests): no page includes another page. Fails on the first list of breaches.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed_for() {
  case "$1" in
  app) echo "app catalogue settings preview printing session widgets fontfiles platform" ;;
  catalogue | settings | preview) echo "$1 session widgets printing fontfiles platform" ;;
  printing) echo "printing session widgets fontfiles platform" ;;
  session | widgets | fontfiles) echo "$1 platform" ;;
  platform) echo "platform" ;;
  esac
}

breaches=()
for folder in app catalogue settings preview printing session widgets fontfiles platform; do
  allowed=" $(allowed_for "$folder") "
  while IFS=: read -r file include; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    target_folder=${target%%/*}
    [ "$target_folder" = "$target" ] && continue
    case "$allowed" in
    *" $target_folder "*) ;;
    *) breaches+=("$file includes $target") ;;
    esac
    # A page's or the frame's header: only the frame, or the page's own sources (the
    # files that define its members).
    page_class=$(basename "$target" .h)
    if [[ "$target" =~ ^(catalogue|settings|preview)/.*Page\.h$ || "$target" == app/Mainform.h ]] && [ "$folder" != app ] &&
      [ "${file%.cpp}.h" != "$target" ] &&
      ! { [ "$target" != app/Mainform.h ] && grep -q "^\([A-Za-z].* \)\?${page_class}::" "$file"; }; then
      breaches+=("$file includes $target, another page's or the frame's header")
    fi
  done < <(git ls-files "$folder/*.cpp" "$folder/*.h" | xargs -r grep -H '^#include "' || true)
done

if [ ${#breaches[@]} -gt 0 ]; then
  printf 'include rule: %s\n' "${breaches[@]}" >&2
  exit 1
fi
echo "include rule: every #include runs one way"
