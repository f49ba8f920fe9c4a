/*
 * Builds a navigation mesh from flat map outlines with Recast and answers path queries on it with
 * Detour. build() has tracePolygons() mark the walkable cells of a grid, shrink them by the
 * agent's radius and trace them into polygons, then packs these into a single Detour tile.
 * findPath() snaps both ends to the mesh, searches a corridor of polygons and pulls it into
 * straight corners. Queries write to buffers kept with the mesh, so calls to findPath() on one
 * mesh must not overlap.
 */
#include "engine/nav/nav_mesh.hpp"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/polygon_fill.hpp"

namespace engine {
namespace {

// The map is flat: Recast works in 3D with y up, so map (x, y) lies at (x, 0, y).
constexpr float kCellHeight = 0.1f;
// The query filter admits only polygons that carry this flag.
constexpr unsigned short kWalkFlag = 1;
constexpr float kMaxCells = 1'000'000;  // a few tenths of a second of building
constexpr float kMaxCellSize = 0.5f;

void toDetour(Vec2 p, float* out) {
  out[0] = p.x;
  out[1] = 0;
  out[2] = p.y;
}

Vec2 fromDetour(const float* p) { return {p[0], p[2]}; }

// Lets unique_ptr release Recast objects through their own free functions, so an early return in
// tracePolygons() needs no cleanup.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;

// Returns false so that a caller can report and leave in one statement; error may be null.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

}  // namespace

float NavPath::length() const {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
  return total;
}

// Owns the Detour objects and the scratch buffers for queries. The query is freed before the mesh
// it points to.
struct NavMesh::Detour {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  std::vector<dtPolyRef> corridor;
  std::vector<float> corners;

  ~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }

  // The search stops at the polygon whose centre came nearest the goal; its closest point is
  // refined by sliding towards the goal over the neighbouring polygons, and the corridor is
  // searched again to that point. On return `end` is the point and the corridor leads there.
  bool closestReachable(dtPolyRef startRef, const float* start, float* end, int& count) {
    float goal[3];
    // end comes in as the goal and goes out as the reachable point, so the goal is copied before
    // end is overwritten.
    dtVcopy(goal, end);
    dtPolyRef last = corridor[count - 1];
    float near[3];
    query->closestPointOnPoly(last, goal, near, nullptr);
    dtPolyRef visited[32];
    int visitedCount = 0;
    float slid[3];
    // If the slide stays in the last polygon, the first corridor still fits and near is already
    // that polygon's closest point to the goal, so no second search is needed.
    if (dtStatusSucceed(query->moveAlongSurface(last, near, goal, &filter, slid, visited, &visitedCount, 32)) &&
        visitedCount > 0 && visited[visitedCount - 1] != last) {
      dtStatus again = query->findPath(startRef, visited[visitedCount - 1], start, slid, &filter, corridor.data(),
                                       &count, static_cast<int>(corridor.size()));
      // The new corridor counts only if it really ends in the polygon the slide reached. Otherwise
      // the shared buffer has already been overwritten, which is why the first corridor must be
      // searched again below.
      if (dtStatusSucceed(again) && count > 0 && corridor[count - 1] == visited[visitedCount - 1]) {
        dtVcopy(end, slid);
        return true;
      }
      // Fall back to the first search's end.
      again = query->findPath(startRef, last, start, near, &filter, corridor.data(), &count,
                              static_cast<int>(corridor.size()));
      if (dtStatusFailed(again) || count == 0) return false;
    }
    dtVcopy(end, near);
    return true;
  }

  // Returns 0, Detour's null reference, when no polygon is found; onMesh is then not to be used.
  // The search box is a square with radius as its half-width, not a circle.
  dtPolyRef nearest(Vec2 p, float radius, float* onMesh) const {
    float centre[3], extents[3] = {radius, 1, radius};
    toDetour(p, centre);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(centre, extents, &filter, &ref, onMesh))) return 0;
    return ref;
  }
};

namespace {

// Traces the walkable cells of the geometry into Recast's polygon mesh.
bool tracePolygons(const NavGeometry& geometry, const NavSettings& s, rcContext& ctx, PolyMesh& pmesh, rcConfig& cfg,
                   std::string* error) {
  // The bounds start inverted, so the first point sets them; with no points at all lo.x stays
  // above hi.x and the check below refuses the map.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const NavOutline& outline : geometry.walkable)
    for (Vec2 p : outline) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  if (lo.x > hi.x) return fail(error, "no walkable outline");
  if (s.cellSize <= 0 || s.agentRadius < 0) return fail(error, "cell size must be above 0 and radius not below");

  // Big maps get coarser cells, so that a build stays a fraction of a second; past a point the
  // cells would be too coarse to keep creatures off the obstacles and the map is refused.
  float cs = s.cellSize;
  float area = (hi.x - lo.x + 1) * (hi.y - lo.y + 1);
  // A 200 by 200 map counts as 201 * 201 = 40401 square units, over 16 million cells at 0.05, so
  // the cells grow to about 0.2. The limit of 0.5 is reached at 250000 square units.
  if (area / (cs * cs) > kMaxCells) cs = std::sqrt(area / kMaxCells);
  if (cs > kMaxCellSize) return fail(error, "walkable area too large");

  cfg = {};
  cfg.cs = cs;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45;
  cfg.walkableHeight = 2;
  cfg.walkableClimb = 1;
  // Counted in whole cells and rounded up, so the clearance is not less than asked: 0.15 over
  // cells of 0.06 is 2.5 and becomes 3.
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  // Zero leaves long border edges unsplit.
  cfg.maxEdgeLen = 0;
  cfg.maxSimplificationError = 1.0f;
  // Both areas are in cells: isolated regions smaller than the first are dropped, and regions
  // smaller than the second are merged into a neighbour where possible.
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // A margin of blocked cells all round, so the outer edges get their clearance too.
  float margin = (cfg.walkableRadius + 2) * cs;
  lo -= Vec2{margin, margin};
  hi += Vec2{margin, margin};
  cfg.width = static_cast<int>(std::ceil((hi.x - lo.x) / cs));
  cfg.height = static_cast<int>(std::ceil((hi.y - lo.y) / cs));
  cfg.bmin[0] = lo.x;
  cfg.bmin[1] = -1;
  cfg.bmin[2] = lo.y;
  // The upper bounds come from the rounded-up cell counts, not from hi, so the quad below covers
  // the last column and row completely.
  cfg.bmax[0] = lo.x + cfg.width * cs;
  cfg.bmax[1] = 1;
  cfg.bmax[2] = lo.y + cfg.height * cs;

  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail(error, "out of memory for the walkable grid");
  // One flat quad over the whole grid; which cells are walkable is decided from the outlines.
  const float verts[] = {cfg.bmin[0], 0, cfg.bmin[2], cfg.bmax[0], 0, cfg.bmin[2],
                         cfg.bmax[0], 0, cfg.bmax[2], cfg.bmin[0], 0, cfg.bmax[2]};
  const int tris[] = {0, 1, 2, 0, 2, 3};
  const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *hf, cfg.walkableClimb))
    return fail(error, "could not rasterise the walkable grid");
  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
    return fail(error, "could not build the walkable grid");
  // The compact grid replaces this one, so its memory can go before the remaining steps.
  hf.reset();

  CellGrid grid{lo, cs, cfg.width, cfg.height};
  std::vector<uint8_t> walkable(static_cast<size_t>(cfg.width) * cfg.height, 0);
  for (const NavOutline& outline : geometry.walkable) fillPolygon(grid, outline, walkable, 1);
  // Obstacles are cut after every walkable outline is filled; in the other order an overlapping
  // outline would fill the hole again.
  for (const NavOutline& outline : geometry.obstacles) fillPolygon(grid, outline, walkable, 0);
  for (int i = 0; i < cfg.width * cfg.height; ++i) {
    // walkable and the compact grid are read with the same index, so both must keep the same cell
    // order.
    const rcCompactCell& cell = chf->cells[i];
    for (unsigned j = cell.index, end = cell.index + cell.count; j < end; ++j)
      chf->areas[j] = walkable[i] ? RC_WALKABLE_AREA : RC_NULL_AREA;
  }

  // Eroding before the regions are built makes the polygons cover the places where the agent's
  // centre may be, so queries can treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail(error, "could not split the walkable grid into regions");
  ContourSet cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail(error, "could not trace the walkable outlines");
  pmesh.reset(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    return fail(error, "could not build the mesh polygons");
  // Ground too narrow for the clearance on both sides is gone by now, which can leave no polygons
  // at all.
  if (pmesh->npolys == 0) return fail(error, "nothing walkable is left after the clearance");
  return true;
}

}  // namespace

// Returns null when a step fails, with the reason in error if one was given.
std::shared_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavSettings& settings, std::string* error) {
  rcContext ctx(false);
  rcConfig cfg;
  PolyMesh pmesh;
  if (!tracePolygons(geometry, settings, ctx, pmesh, cfg, error)) return nullptr;

  // Recast leaves the flags for the caller to set; without this step the filter would reject every
  // polygon.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  dtNavMeshCreateParams params = {};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  // The ground is flat, so the polygons themselves serve as the height detail.
  params.walkableHeight = cfg.walkableHeight * cfg.ch;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = cfg.walkableClimb * cfg.ch;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    fail(error, "could not pack the navigation mesh (too many polygons or vertices)");
    return nullptr;
  }
  auto detour = std::make_unique<Detour>();
  detour->mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA hands data over to the mesh, which frees it along with the tile.
  if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    if (!detour->mesh) dtFree(data);
    fail(error, "could not load the navigation mesh");
    return nullptr;
  }
  detour->query = dtAllocNavMeshQuery();
  if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, std::max(64, settings.maxSearchNodes)))) {
    fail(error, "could not set up path queries");
    return nullptr;
  }
  detour->filter.setIncludeFlags(kWalkFlag);
  detour->filter.setExcludeFlags(0);
  // Very small settings are raised to 16 polygons here, as the search nodes are to 64 above.
  int maxPolys = std::max(16, settings.maxPathPolygons);
  detour->corridor.resize(maxPolys);
  // Leaves room for one corner per polygon plus the start and the end, three floats each: 1024
  // polygons give 1026 points and 3078 floats.
  detour->corners.resize(static_cast<size_t>(maxPolys + 2) * 3);
  return std::shared_ptr<NavMesh>(new NavMesh(settings, std::move(detour)));
}

NavMesh::NavMesh(NavSettings settings, std::unique_ptr<Detour> detour)
    : settings_(settings), detour_(std::move(detour)) {}

NavMesh::~NavMesh() = default;

NavPath NavMesh::findPath(Vec2 from, Vec2 to) {
  NavPath path;
  Detour& d = *detour_;
  float start[3], end[3];
  dtPolyRef startRef = d.nearest(from, settings_.startSnapDistance, start);
  dtPolyRef endRef = d.nearest(to, settings_.snapDistance, end);
  // Like the other early returns, this gives back a path without points.
  if (!startRef || !endRef) return path;
  int count = 0;
  dtStatus status = d.query->findPath(startRef, endRef, start, end, &d.filter, d.corridor.data(), &count,
                                      static_cast<int>(d.corridor.size()));
  if (dtStatusFailed(status) || count == 0) return path;
  // Detour still reports success when it cannot reach the goal or runs out of nodes or buffer, so
  // both the detail bit and the last polygon are checked. closestReachable() then moves end and
  // may change count, and the corners must be computed from those.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || d.corridor[count - 1] != endRef;
  if (partial && !d.closestReachable(startRef, start, end, count)) return path;
  int cornerCount = 0;
  status = d.query->findStraightPath(start, end, d.corridor.data(), count, d.corners.data(), nullptr, nullptr,
                                     &cornerCount, static_cast<int>(d.corners.size() / 3));
  if (dtStatusFailed(status) || cornerCount == 0) return path;
  path.points.reserve(cornerCount);
  for (int i = 0; i < cornerCount; ++i) path.points.push_back(fromDetour(&d.corners[static_cast<size_t>(i) * 3]));
  path.status = partial ? NavPath::Status::Partial : NavPath::Status::Complete;
  return path;
}

std::optional<Vec2> NavMesh::nearestPoint(Vec2 point, float radius) {
  float onMesh[3];
  if (!detour_->nearest(point, radius, onMesh)) return std::nullopt;
  return fromDetour(onMesh);
}

int NavMesh::polygonCount() const {
  // build() loads a single tile, so tile 0 holds the whole mesh. The cast selects the const
  // getTile(), the public overload.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(detour_->mesh)->getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

std::vector<std::vector<Vec2>> NavMesh::polygons() const {
  std::vector<std::vector<Vec2>> out;
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(detour_->mesh)->getTile(0);
  if (!tile || !tile->header) return out;
  for (int i = 0; i < tile->header->polyCount; ++i) {
    const dtPoly& poly = tile->polys[i];
    // Detour also stores off-mesh connections as polygons, and these have no area to outline.
    if (poly.getType() != DT_POLYTYPE_GROUND) continue;
    std::vector<Vec2>& outline = out.emplace_back();
    for (int j = 0; j < poly.vertCount; ++j) outline.push_back(fromDetour(&tile->verts[poly.verts[j] * 3]));
  }
  return out;
}

}  // namespace engine
