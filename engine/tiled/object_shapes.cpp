/*
 * Converts Tiled shapes from page pixels to world units, as placements, outlines and colliders.
 * placementOf gives the position and turn, localOutline the unturned shape around it, and
 * placedOutline combines the two. Colliders use the local shape only, so the target has to carry
 * the placement itself.
 */
#include "engine/tiled/object_shapes.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"

namespace engine::tiled {
namespace {

constexpr int kEllipsePoints = 16;

// Tiled turns clockwise on a y-down page; the same formula on y-down vectors does that.
Vec2 turnOnPage(Vec2 v, float degrees) {
  // With y down, (1, 0) turned by 90 degrees becomes (0, 1), which is clockwise on the page.
  const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool hasArea(const Object& o) {
  return o.shape == Object::Shape::Rectangle || o.shape == Object::Shape::Ellipse || o.shape == Object::Shape::Tile ||
         o.shape == Object::Shape::Polygon;
}

}  // namespace

Placement placementOf(const Object& o, const PixelSpace& space) {
  Vec2 anchor = o.position;
  switch (o.shape) {
    case Object::Shape::Rectangle:
    case Object::Shape::Ellipse:
    case Object::Shape::Text:
      // From the top-left corner to the centre, along the turned half size: a 20 x 10 rectangle at
      // (100, 50) turned by 90 degrees moves by (-5, 10), to (95, 60).
      anchor += turnOnPage(o.size / 2, o.rotation);
      break;
    case Object::Shape::Tile:
      // Tile objects are anchored at the bottom-left, so the centre lies up the page, at negative
      // y.
      anchor += turnOnPage({o.size.x / 2, -o.size.y / 2}, o.rotation);
      break;
    default:
      break;
  }
  // Flipping y reverses the sense of turning: 30 degrees clockwise becomes -30.
  return {space.point(anchor), -o.rotation};
}

std::vector<Vec2> localOutline(const Object& o, const PixelSpace& space) {
  const Vec2 h = space.vector(o.size / 2);  // y negative: half height downwards on the page
  const float hx = std::fabs(h.x), hy = std::fabs(h.y);
  switch (o.shape) {
    case Object::Shape::Rectangle:
    case Object::Shape::Tile:
      // Counter-clockwise from the bottom-left, with y up.
      return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    case Object::Shape::Ellipse: {
      std::vector<Vec2> out;
      for (int i = 0; i < kEllipsePoints; ++i) {
        const float a = 2 * kPi * i / kEllipsePoints;
        out.push_back({hx * std::cos(a), hy * std::sin(a)});
      }
      return out;
    }
    case Object::Shape::Polygon: {
      std::vector<Vec2> out;
      // The points are relative to the object's origin, so only scale and the y flip apply, not
      // the map's centre.
      for (Vec2 p : o.points) out.push_back(space.vector(p));
      return out;
    }
    default:
      return {};
  }
}

std::vector<Vec2> placedOutline(const Object& o, const PixelSpace& space, Vec2 layerOffsetPixels) {
  const Placement place = placementOf(o, space);
  // The offset is a displacement, so it goes through vector(); point() would bring in the map's
  // centre a second time.
  const Vec2 shift = place.position + space.vector(layerOffsetPixels);
  std::vector<Vec2> out;
  for (Vec2 p : localOutline(o, space)) out.push_back(shift + rotated(p, place.rotation));
  return out;
}

void addShapeCollider(GameObject& target, const Object& o, const PixelSpace& space, bool trigger, FieldContext& ctx) {
  Collider2D* made = nullptr;
  const Vec2 size{o.size.x / space.pixelsPerUnit(), o.size.y / space.pixelsPerUnit()};
  if (o.shape == Object::Shape::Rectangle || o.shape == Object::Shape::Tile) {
    auto* box = target.addComponent<BoxCollider2D>();
    box->setSize(size);
    made = box;
  } else if (o.shape == Object::Shape::Ellipse && std::fabs(size.x - size.y) < 1e-4f) {
    // Only a round ellipse fits a circle; one whose sides differ by 1e-4 units or more falls
    // through to the 16-point polygon below.
    auto* circle = target.addComponent<CircleCollider2D>();
    circle->setRadius(size.x / 2);
    made = circle;
  } else if (hasArea(o)) {
    auto* polygon = target.addComponent<PolygonCollider2D>();
    polygon->setPoints(localOutline(o, space));
    made = polygon;
  } else if (o.shape == Object::Shape::Polyline) {
    auto* edge = target.addComponent<EdgeCollider2D>();
    std::vector<Vec2> points;
    for (Vec2 p : o.points) points.push_back(space.vector(p));
    edge->setPoints(std::move(points));
    made = edge;
  } else {
    ctx.error("a point or text has no shape for a collider");
    return;
  }
  made->setIsTrigger(trigger);
}

}  // namespace engine::tiled
