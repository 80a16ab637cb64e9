#include "platform/capture/linux/x11_frame_sources.h"

#include <xcb/composite.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cstring>

#include "platform/capture/capture_exclusions.h"

namespace platform::x11 {
namespace {

// RandR has no event for every way the monitor list can change (a monitor set by name sends
// none), so an unchanged list is still read again this often.
constexpr auto kMonitorRecheck = std::chrono::seconds(1);

constexpr std::uint32_t kStructureEvents[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};

// Where the window that holds the root's own background lies: this far up and to the left of the
// monitor, off every screen. A background tiled from the root's corner lines up there for every
// tile whose size divides this distance: solid colours and the usual patterns.
constexpr std::int32_t kOffScreen = 32768;

// The background pictures that background setters publish on the root, in the order a compositing
// manager looks for them.
constexpr const char* kPublishedBackgrounds[] = {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"};

// A part of an area of the root, and where it begins in a picture tiled from the root's corner.
struct TilePiece {
  Box part;
  std::int16_t x = 0, y = 0;
};

std::int32_t floor_mod(std::int32_t value, std::int32_t modulus) {
  const std::int32_t rest = value % modulus;
  return rest < 0 ? rest + modulus : rest;
}

std::vector<TilePiece> tile_pieces(const Box& box, std::int32_t width, std::int32_t height) {
  std::vector<TilePiece> pieces;
  for (std::int32_t y = box.top; y < box.bottom;) {
    const std::int32_t ty = floor_mod(y, height);
    const std::int32_t bottom = std::min(box.bottom, y + height - ty);
    for (std::int32_t x = box.left; x < box.right;) {
      const std::int32_t tx = floor_mod(x, width);
      const std::int32_t right = std::min(box.right, x + width - tx);
      pieces.push_back(
          {{x, y, right, bottom}, static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty)});
      x = right;
    }
    y = bottom;
  }
  return pieces;
}

Box box_of(const xcb_get_geometry_reply_t& geometry) {
  const std::int32_t border = geometry.border_width;
  return Box{geometry.x, geometry.y, geometry.x + geometry.width + 2 * border,
             geometry.y + geometry.height + 2 * border};
}

bool structure_event(std::uint8_t type) {
  switch (type) {
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
      return true;
    default:
      return false;
  }
}

}  // namespace

Box Box::clip(const Box& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

std::vector<Box> subtract(const Box& box, const std::vector<Box>& covers) {
  std::vector<Box> pieces;
  if (!box.empty()) pieces.push_back(box);
  for (const Box& cover : covers) {
    std::vector<Box> left_over;
    for (const Box& piece : pieces) {
      const Box common = piece.clip(cover);
      if (common.empty()) {
        left_over.push_back(piece);
        continue;
      }
      // Above, below, then the two sides of the common part.
      const Box parts[] = {{piece.left, piece.top, piece.right, common.top},
                           {piece.left, common.bottom, piece.right, piece.bottom},
                           {piece.left, common.top, common.left, common.bottom},
                           {common.right, common.top, piece.right, common.bottom}};
      for (const Box& part : parts) {
        if (!part.empty()) left_over.push_back(part);
      }
    }
    pieces = std::move(left_over);
  }
  return pieces;
}

// --- changes -----------------------------------------------------------------------------

ChangeWatch::ChangeWatch(const Connection& x, xcb_drawable_t drawable) : x_(x) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x_.link, &xcb_damage_id);
  if (!extension || !extension->present) return;
  // A client must say which version it speaks before its first XDamage request.
  auto version = own(xcb_damage_query_version_reply(
      x_.link,
      xcb_damage_query_version(x_.link, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  if (!version) return;
  first_event_ = extension->first_event;
  damage_ = xcb_generate_id(x_.link);
  // One event each time the damage goes from nothing to something; `restart` empties it.
  xcb_damage_create(x_.link, damage_, drawable, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
}

ChangeWatch::~ChangeWatch() {
  if (damage_) xcb_damage_destroy(x_.link, damage_);
}

bool ChangeWatch::take(const xcb_generic_event_t& event) {
  if (!damage_ || (event.response_type & 0x7F) != first_event_ + XCB_DAMAGE_NOTIFY) return false;
  changed_ = true;
  return true;
}

void ChangeWatch::restart() {
  if (!damage_) return;
  xcb_damage_subtract(x_.link, damage_, XCB_NONE, XCB_NONE);
  changed_ = false;
}

// --- a monitor ------------------------------------------------------------------------------

MonitorSource::MonitorSource(const Connection& x, xcb_atom_t monitor)
    : x_(x), monitor_(monitor), changes_(x, x.root), pointer_(x), image_(x), beneath_(x) {
  if (const auto* randr = xcb_get_extension_data(x_.link, &xcb_randr_id); randr && randr->present) {
    randr_first_event_ = randr->first_event;
    xcb_randr_select_input(x_.link, x_.root,
                           XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
  }
  // The stack of top-level windows is read again only after it changed.
  xcb_change_window_attributes(x_.link, x_.root, XCB_CW_EVENT_MASK, kStructureEvents);
  xcb_flush(x_.link);
}

MonitorSource::~MonitorSource() {
  follow_redirects({});
  if (root_background_) {
    xcb_destroy_window(x_.link, root_background_);
    xcb_flush(x_.link);
  }
}

void MonitorSource::take(const xcb_generic_event_t& event) {
  if (changes_.take(event)) return;
  pointer_.take(event);
  const std::uint8_t type = event.response_type & 0x7F;
  if (structure_event(type)) stack_changed_ = true;
  switch (type) {
    case XCB_DESTROY_NOTIFY:
      known_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
      break;
    case XCB_UNMAP_NOTIFY:
      known_.erase(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window);
      break;
    case XCB_REPARENT_NOTIFY:
      known_.erase(reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window);
      break;
    default:
      break;
  }
  if (randr_first_event_ && (type == randr_first_event_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                             type == randr_first_event_ + XCB_RANDR_NOTIFY)) {
    monitors_changed_ = true;
  }
}

std::optional<Box> MonitorSource::find_area() {
  auto reply = own(
      xcb_randr_get_monitors_reply(x_.link, xcb_randr_get_monitors(x_.link, x_.root, 1), nullptr));
  if (!reply) return std::nullopt;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
       xcb_randr_monitor_info_next(&it)) {
    if (it.data->name == monitor_) {
      return Box{it.data->x, it.data->y, it.data->x + it.data->width, it.data->y + it.data->height};
    }
  }
  return std::nullopt;
}

std::optional<Offer> MonitorSource::offer() {
  const auto now = std::chrono::steady_clock::now();
  if (monitors_changed_ || now - area_read_at_ >= kMonitorRecheck) {
    area_ = find_area();
    area_read_at_ = now;
    monitors_changed_ = false;
  }
  if (!area_ || area_->empty()) return std::nullopt;
  Offer offer{static_cast<std::uint32_t>(area_->right - area_->left),
              static_cast<std::uint32_t>(area_->bottom - area_->top)};
  offer.unchanged = area_at_read_ == area_ && !changes_.changed() && pointer_.still();
  return offer;
}

Result<FramePixels> MonitorSource::read() {
  const Box screen = *area_;
  if (excluded_windows_version() != excluded_version_) stack_changed_ = true;
  if (stack_changed_) scan_stack();
  changes_.restart();
  pointer_.ask();
  auto pixels = image_.read(x_.root, static_cast<std::int16_t>(screen.left),
                            static_cast<std::int16_t>(screen.top),
                            static_cast<std::uint16_t>(screen.right - screen.left),
                            static_cast<std::uint16_t>(screen.bottom - screen.top));
  if (!pixels) return pixels;
  if (!excluded_.empty()) paint_out_excluded(screen);
  pointer_.draw(image_.bytes(), screen.left, screen.top,
                static_cast<std::uint32_t>(screen.right - screen.left),
                static_cast<std::uint32_t>(screen.bottom - screen.top));
  area_at_read_ = screen;
  return pixels;
}

// Reads the viewable top-level windows and finds the program's windows that captures leave out.
// Runs only after the stack or that list changed, so a still desktop costs no request at all.
void MonitorSource::scan_stack() {
  stack_changed_ = false;
  stack_.clear();
  excluded_.clear();
  const ExcludedWindows left_out = windows_excluded_from_capture();
  excluded_version_ = left_out.version;
  excluded_windows_.clear();
  for (WindowHandle window : left_out.windows) {
    excluded_windows_.insert(static_cast<xcb_window_t>(window));
  }
  if (excluded_windows_.empty()) {
    follow_redirects({});
    return;
  }
  const auto children = x_.children(x_.root);  // bottom first
  // Every window's state and place in one round trip.
  std::vector<xcb_get_window_attributes_cookie_t> attributes;
  std::vector<xcb_get_geometry_cookie_t> geometries;
  for (auto child : children) {
    attributes.push_back(xcb_get_window_attributes(x_.link, child));
    geometries.push_back(xcb_get_geometry(x_.link, child));
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto state = own(xcb_get_window_attributes_reply(x_.link, attributes[i], nullptr));
    auto geometry = own(xcb_get_geometry_reply(x_.link, geometries[i], nullptr));
    if (!state || !geometry || state->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    if (state->_class == XCB_WINDOW_CLASS_INPUT_ONLY) continue;
    stack_.push_back({children[i], children[i], box_of(*geometry)});
  }
  const xcb_atom_t wm_state = x_.atom("WM_STATE");
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    auto known = known_.find(stack_[i].window);
    if (known == known_.end()) {
      known = known_.emplace(stack_[i].window, client_window(x_, stack_[i].window, wm_state)).first;
    }
    stack_[i].client = known->second;
    // A window manager's frame holds the program's window: both stand for it.
    if (excluded_windows_.contains(stack_[i].window) ||
        excluded_windows_.contains(stack_[i].client)) {
      excluded_.push_back(i);
    }
  }
  // Only what lies beneath an excluded window is read from its own pixmap.
  std::set<xcb_window_t> beneath;
  for (std::size_t i : excluded_) {
    for (std::size_t j = 0; j < i; ++j) {
      if (!stack_[j].box.clip(stack_[i].box).empty()) beneath.insert(stack_[j].window);
    }
  }
  for (std::size_t i : excluded_) beneath.erase(stack_[i].window);
  follow_redirects(beneath);
}

// Keeps exactly `wanted` redirected. Automatic redirection keeps a window's pixels in a pixmap
// of its own while the server still draws the screen as before. A window redirected now starts
// with a copy of the screen, the excluded window's pixels included, so it is cleared and asked
// to draw itself again.
void MonitorSource::follow_redirects(const std::set<xcb_window_t>& wanted) {
  for (auto window : redirected_) {
    if (!wanted.contains(window)) {
      xcb_composite_unredirect_window(x_.link, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    }
  }
  for (const Placed& placed : stack_) {
    if (!wanted.contains(placed.window) || redirected_.contains(placed.window)) continue;
    xcb_composite_redirect_window(x_.link, placed.window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_clear_area(x_.link, 1, placed.window, 0, 0, 0, 0);
    if (placed.client != placed.window) xcb_clear_area(x_.link, 1, placed.client, 0, 0, 0, 0);
  }
  redirected_ = wanted;
  xcb_flush(x_.link);
}

// Leaves out the excluded windows' own pixels: where one shows and no window above covers it,
// the frame shows what the screen shows beneath it: the windows beneath, bottom to top, on the
// desktop's background.
void MonitorSource::paint_out_excluded(const Box& screen) {
  const std::set<std::size_t> left_out(excluded_.begin(), excluded_.end());
  for (std::size_t i : excluded_) {
    std::vector<Box> above;
    for (std::size_t j = i + 1; j < stack_.size(); ++j) above.push_back(stack_[j].box);
    std::vector<Box> beneath;
    for (std::size_t j = 0; j < i; ++j) {
      if (!left_out.contains(j)) beneath.push_back(stack_[j].box);
    }
    for (const Box& hole : subtract(stack_[i].box.clip(screen), above)) {
      paint_background(subtract(hole, beneath), screen);
      for (std::size_t j = 0; j < i; ++j) {
        if (!left_out.contains(j)) paint_window(stack_[j], hole, screen);
      }
    }
  }
}

// The desktop where no window covers it: the picture that a background setter published, as a
// compositing manager paints it, else the root's own background.
void MonitorSource::paint_background(const std::vector<Box>& bare, const Box& screen) {
  if (bare.empty()) return;
  if (!paint_published_background(bare, screen)) paint_root_background(bare, screen);
}

bool MonitorSource::paint_published_background(const std::vector<Box>& bare, const Box& screen) {
  for (const char* name : kPublishedBackgrounds) {
    const auto named = x_.property_words(x_.root, x_.atom(name), XCB_ATOM_PIXMAP);
    if (named.empty() || named.front() == XCB_NONE) continue;
    const auto picture = static_cast<xcb_pixmap_t>(named.front());
    // A picture whose setter has gone may be freed: its name then answers nothing.
    auto size = own(xcb_get_geometry_reply(x_.link, xcb_get_geometry(x_.link, picture), nullptr));
    if (!size || size->width == 0 || size->height == 0 || size->depth < 24) continue;
    // Tiled from the root's corner, as a compositing manager paints a picture smaller than the
    // screen.
    for (const Box& box : bare) {
      for (const TilePiece& piece : tile_pieces(box, size->width, size->height)) {
        auto pixels = beneath_.read(picture, piece.x, piece.y,
                                    static_cast<std::uint16_t>(piece.part.right - piece.part.left),
                                    static_cast<std::uint16_t>(piece.part.bottom - piece.part.top));
        if (pixels) copy_in(*pixels, piece.part, screen);
      }
    }
    return true;
  }
  return false;
}

// The root's own background, as the server paints it where no window covers the root: a window
// of ours whose background is its parent's, kept off the screen with its pixels in a Composite
// pixmap, and cleared so that the server paints that background into it.
void MonitorSource::paint_root_background(const std::vector<Box>& bare, const Box& screen) {
  const Box area{screen.left - kOffScreen, screen.top - kOffScreen, screen.right - kOffScreen,
                 screen.bottom - kOffScreen};
  if (!root_background_) {
    root_background_ = xcb_generate_id(x_.link);
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
    xcb_create_window(x_.link, XCB_COPY_FROM_PARENT, root_background_, x_.root,
                      static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(area.top),
                      static_cast<std::uint16_t>(area.right - area.left),
                      static_cast<std::uint16_t>(area.bottom - area.top), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_composite_redirect_window(x_.link, root_background_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_map_window(x_.link, root_background_);
    root_background_area_ = area;
  } else if (root_background_area_ != area) {
    const std::uint32_t place[] = {static_cast<std::uint32_t>(area.left),
                                   static_cast<std::uint32_t>(area.top),
                                   static_cast<std::uint32_t>(area.right - area.left),
                                   static_cast<std::uint32_t>(area.bottom - area.top)};
    xcb_configure_window(x_.link, root_background_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         place);
    root_background_area_ = area;
  }
  // The root's background may have changed since the last frame.
  xcb_clear_area(x_.link, 0, root_background_, 0, 0, 0, 0);
  const xcb_pixmap_t pixmap = xcb_generate_id(x_.link);
  xcb_composite_name_window_pixmap(x_.link, root_background_, pixmap);
  for (const Box& box : bare) {
    auto pixels = beneath_.read(pixmap, static_cast<std::int16_t>(box.left - screen.left),
                                static_cast<std::int16_t>(box.top - screen.top),
                                static_cast<std::uint16_t>(box.right - box.left),
                                static_cast<std::uint16_t>(box.bottom - box.top));
    if (pixels) copy_in(*pixels, box, screen);
  }
  xcb_free_pixmap(x_.link, pixmap);
}

void MonitorSource::paint_window(const Placed& window, const Box& hole, const Box& screen) {
  const Box part = window.box.clip(hole);
  if (part.empty()) return;
  const xcb_pixmap_t pixmap = xcb_generate_id(x_.link);
  xcb_composite_name_window_pixmap(x_.link, window.window, pixmap);
  auto pixels = beneath_.read(pixmap, static_cast<std::int16_t>(part.left - window.box.left),
                              static_cast<std::int16_t>(part.top - window.box.top),
                              static_cast<std::uint16_t>(part.right - part.left),
                              static_cast<std::uint16_t>(part.bottom - part.top));
  xcb_free_pixmap(x_.link, pixmap);
  if (pixels) copy_in(*pixels, part, screen);
}

// Puts pixels read for `part` (root coordinates) into the frame.
void MonitorSource::copy_in(const FramePixels& pixels, const Box& part, const Box& screen) {
  const std::size_t pitch = static_cast<std::size_t>(screen.right - screen.left) * 4;
  for (std::int32_t y = part.top; y < part.bottom; ++y) {
    std::memcpy(image_.bytes() + (y - screen.top) * pitch + (part.left - screen.left) * 4,
                pixels.data + (y - part.top) * pixels.row_pitch, pixels.row_pitch);
  }
}

// --- a window -------------------------------------------------------------------------------

WindowSource::WindowSource(const Connection& x, xcb_window_t window)
    : x_(x), window_(window), changes_(x, window), pointer_(x), image_(x) {
  xcb_composite_redirect_window(x_.link, window_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
  xcb_flush(x_.link);
}

WindowSource::~WindowSource() {
  xcb_composite_unredirect_window(x_.link, window_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
  xcb_flush(x_.link);
}

SourceState WindowSource::look(Offer& offer) {
  // The window's state, size and place on the screen in one round trip.
  auto state_cookie = xcb_get_window_attributes(x_.link, window_);
  auto geometry_cookie = xcb_get_geometry(x_.link, window_);
  auto place_cookie = xcb_translate_coordinates(x_.link, window_, x_.root, 0, 0);
  auto state = own(xcb_get_window_attributes_reply(x_.link, state_cookie, nullptr));
  auto geometry = own(xcb_get_geometry_reply(x_.link, geometry_cookie, nullptr));
  auto place = own(xcb_translate_coordinates_reply(x_.link, place_cookie, nullptr));
  if (!state || !geometry) return SourceState::Gone;
  // Minimised windows and those of another workspace are unmapped, or inside an unmapped frame:
  // the server keeps no pixels of them to read.
  if (state->map_state != XCB_MAP_STATE_VIEWABLE || !place) {
    placed_at_read_.reset();
    return SourceState::Hidden;
  }
  placed_ = Box{place->dst_x, place->dst_y, place->dst_x + geometry->width,
                place->dst_y + geometry->height};
  offer = Offer{geometry->width, geometry->height, false};
  offer.unchanged = placed_at_read_ == placed_ && !changes_.changed() && pointer_.still();
  return SourceState::Shown;
}

Result<FramePixels> WindowSource::read() {
  const auto width = static_cast<std::uint16_t>(placed_.right - placed_.left);
  const auto height = static_cast<std::uint16_t>(placed_.bottom - placed_.top);
  changes_.restart();
  pointer_.ask();
  // The pixmap is named afresh for each read, since a window's pixmap changes when it is resized
  // or mapped again; the named pixmap keeps its size, so its own size is the one to read at.
  const xcb_pixmap_t pixmap = xcb_generate_id(x_.link);
  xcb_composite_name_window_pixmap(x_.link, window_, pixmap);
  auto size = own(xcb_get_geometry_reply(x_.link, xcb_get_geometry(x_.link, pixmap), nullptr));
  if (!size) {
    // The window went out of sight since `look`: the frame shows what the last one showed, or
    // black when its size differs.
    placed_at_read_.reset();
    if (last_read_ && last_read_->row_pitch == std::size_t{width} * 4 &&
        last_read_->size_bytes == std::size_t{width} * height * 4) {
      return *last_read_;
    }
    resized_.assign(std::size_t{width} * height * 4, 0);
    last_read_ =
        FramePixels{resized_.data(), resized_.size(), std::size_t{width} * 4, PixelOrder::Bgrx};
    return *last_read_;
  }
  auto pixels = image_.read(pixmap, 0, 0, size->width, size->height);
  xcb_free_pixmap(x_.link, pixmap);
  if (!pixels) return pixels;
  std::uint8_t* bytes = image_.bytes();
  FramePixels frame = *pixels;
  if (size->width != width || size->height != height) {
    // Resized since `look`: the offered size holds, the rest of the pixels wait for the next
    // frame.
    resized_.assign(std::size_t{width} * height * 4, 0);
    const std::size_t row = std::size_t{std::min(width, size->width)} * 4;
    for (std::uint16_t y = 0; y < std::min(height, size->height); ++y) {
      std::memcpy(resized_.data() + std::size_t{y} * width * 4,
                  bytes + std::size_t{y} * size->width * 4, row);
    }
    bytes = resized_.data();
    frame = FramePixels{bytes, resized_.size(), std::size_t{width} * 4, PixelOrder::Bgrx};
  }
  pointer_.draw(bytes, placed_.left, placed_.top, width, height);
  placed_at_read_ = placed_;
  last_read_ = frame;
  return frame;
}

}  // namespace platform::x11
