/*
 * Writes and reads the region files described in shot_regions.h, one region per line with the name
 * last; reading gives back what was written unless a name starts with blanks or holds a line
 * break.
 */
#include "tools/shot_regions.h"

#include <fstream>
#include <sstream>

bool WriteShotRegions(const std::string& path, const std::vector<ShotRegion>& regions) {
  std::ofstream out(path);
  for (const ShotRegion& r : regions) {
    out << (r.skip ? "skip " : "compare ") << r.x << ' ' << r.y << ' ' << r.width << ' '
        << r.height << ' ' << r.name << '\n';
  }
  out.close();
  // close() flushes first, so a failed write shows in the stream state returned here.
  return static_cast<bool>(out);
}

std::optional<std::vector<ShotRegion>> ReadShotRegions(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<ShotRegion> regions;
  std::string line;
  while (std::getline(in, line)) {
    // An empty file gives an empty list, not nothing.
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string kind;
    ShotRegion r;
    if (!(fields >> kind >> r.x >> r.y >> r.width >> r.height)) return std::nullopt;
    if (kind != "compare" && kind != "skip") return std::nullopt;
    r.skip = kind == "skip";
    // std::ws drops the blank before the name; the rest of the line, inner blanks included,
    // becomes the name.
    std::getline(fields >> std::ws, r.name);
    regions.push_back(r);
  }
  return regions;
}
