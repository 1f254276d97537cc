/*
 * Plays the game by choosing, once per frame, which inputs are held, and hands them to the replay
 * seam as a frame source. bot_next_input picks a routine by the current screen: the title steps to
 * the next planned menu entry, the summary confirms, and play walks a breadth-first route to a
 * patrol point, acts there and moves on to the next. All state lives in the variables below and
 * carries over between frames, with the screen counters cleared whenever the screen changes.
 * install_bot_seam must run before the first frame is asked for.
 */
#include "replay/bot.h"

#include <cmath>
#include <deque>

#include "player/cat.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "world/grid.h"

namespace {

constexpr int CELL = 32;                 // route grid, world pixels
constexpr int GRID_CELLS = GRID_SIZE * BLOCK_PIXELS / CELL;
constexpr float CAT_STEP = 6.0f;
constexpr int STUCK_FRAMES = 20;
constexpr float POST_SPREAD = 384.0f;    // attractor posts left and right of the gate
constexpr int MAX_ATTRACTORS = 6;

struct Point {
    float x, y;
};

BotPlan plan;
// Distance on each axis within which a point counts as reached; set from the plan's frame time.
float reach = CAT_STEP;
size_t next_choice = 0;
int64_t frames_given = 0;
int32_t last_screen = -1;

// Title and summary.
int32_t screen_frames = 0;
// Frames the confirm key has been held on this screen.
int32_t confirm_frames = 0;
bool confirm_sent = false;

// Playing.
int32_t routed_stage = -1;
std::vector<Point> route;
size_t route_index = 0;
std::vector<Point> patrol;   // gate, left post, gate, right post
size_t patrol_index = 0;
Point last_position{0, 0};
int32_t stuck_frames = 0;
bool dropped_here = false;

// Turns an input name into its bit in the held mask: "UP" is bit 0 and gives 1, "Z" is bit 8 and
// gives 256. The name must be in the replay table, since the -1 for an unknown one is no valid
// shift.
uint64_t input(const char *name) { return uint64_t{1} << replay_input_bit(name); }

const Entity &cat() { return entities[player_slot]; }

// Sends nothing more once confirm_sent is set, until a change of screen clears it, so one visit to
// the title uses up one choice.
uint64_t title_input() {
    if (next_choice >= plan.menu_choices.size() || confirm_sent) return 0;
    const int32_t target = plan.menu_choices[next_choice];
    ++screen_frames;
    // Tap one entry per two frames: held, then released so the menu sees a new press.
    if (menu_selection < target) return screen_frames % 2 ? input("DOWN") : 0;
    if (menu_selection > target) return screen_frames % 2 ? input("UP") : 0;
    // The selection is on the target: hold confirm for three frames, then let go.
    if (confirm_frames < 3) {
        ++confirm_frames;
        return input("Z");
    }
    confirm_sent = true;   // released: the menu confirms
    ++next_choice;
    return 0;
}

uint64_t summary_input() {
    // Input waits until the fade is over, then confirm is held for three frames and released.
    if (fade_alpha > 0.0f) return 0;
    if (confirm_frames < 3) {
        ++confirm_frames;
        return input("Z");
    }
    return 0;
}

bool cell_open(int cx, int cy) {
    const float x = static_cast<float>(cx * CELL + CELL / 2);
    const float y = static_cast<float>(cy * CELL + CELL / 2);
    const float width = static_cast<float>(grid.map_w * BLOCK_PIXELS);
    const float height = static_cast<float>(grid.map_h * BLOCK_PIXELS);
    // Keeps cell centres more than 30 pixels from the map's edge. Cell 0 has its centre at 16 and
    // is closed; cell 1, at 48, passes.
    if (x <= 30.0f || y <= 30.0f || x >= width - 30.0f || y >= height - 30.0f) return false;
    // A box wider than the cat's keeps the route clear of walls it would graze.
    return !cat_blocked(x, y, 48, 28);
}

// Breadth-first route over the open cells from the cat to the goal.
std::vector<Point> find_route(Point goal) {
    const int w = grid.map_w * BLOCK_PIXELS / CELL;
    const int h = grid.map_h * BLOCK_PIXELS / CELL;
    if (w <= 0 || h <= 0 || w > GRID_CELLS || h > GRID_CELLS) return {};
    const int start_x = static_cast<int>(cat().x) / CELL, start_y = static_cast<int>(cat().y) / CELL;
    const int goal_x = static_cast<int>(goal.x) / CELL, goal_y = static_cast<int>(goal.y) / CELL;
    if (goal_x < 0 || goal_y < 0 || goal_x >= w || goal_y >= h) return {};
    // For each cell, the cell it was reached from; -2 is not visited and -1 marks the start, where
    // the walk back ends.
    std::vector<int> from(static_cast<size_t>(w * h), -2);
    // Remembers each collision test: -1 not tested yet, 0 blocked, 1 open.
    std::vector<signed char> open(static_cast<size_t>(w * h), -1);
    auto is_open = [&](int x, int y) {
        signed char &o = open[static_cast<size_t>(y * w + x)];
        if (o < 0) o = cell_open(x, y) ? 1 : 0;
        return o == 1;
    };
    std::deque<int> queue;
    const int start = start_y * w + start_x;
    if (start_x < 0 || start_y < 0 || start_x >= w || start_y >= h) return {};
    // The start is entered without a test, so a route can begin in a cell that cell_open would
    // refuse. The goal's cell gets no such exception unless the cat is already in it.
    from[static_cast<size_t>(start)] = -1;
    queue.push_back(start);
    const int goal_cell = goal_y * w + goal_x;
    static constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!queue.empty() && from[static_cast<size_t>(goal_cell)] == -2) {
        const int c = queue.front();
        queue.pop_front();
        for (int k = 0; k < 4; ++k) {
            const int nx = c % w + dx[k], ny = c / w + dy[k];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const int n = ny * w + nx;
            if (from[static_cast<size_t>(n)] != -2 || !is_open(nx, ny)) continue;
            from[static_cast<size_t>(n)] = c;
            queue.push_back(n);
        }
    }
    if (from[static_cast<size_t>(goal_cell)] == -2) return {};
    std::vector<Point> points;
    // Follows the predecessors back from the goal, inserting at the front so the points come out
    // in walking order. The start cell is left out; when start and goal share a cell, only the
    // exact goal remains.
    for (int c = goal_cell; c != -1 && c != start; c = from[static_cast<size_t>(c)]) {
        points.insert(points.begin(), Point{static_cast<float>(c % w * CELL + CELL / 2),
                                            static_cast<float>(c / w * CELL + CELL / 2)});
    }
    points.push_back(goal);
    return points;
}

void plan_stage() {
    routed_stage = grid.stage;
    // The middle of the road below the gate, and a post on either side.
    const Point gate{static_cast<float>(BLOCK_PIXELS * (grid.patch_x + 2)),
                     static_cast<float>(BLOCK_PIXELS * (grid.patch_y + 4) + 150)};
    patrol = {gate, {gate.x - POST_SPREAD, gate.y}, gate, {gate.x + POST_SPREAD, gate.y}};
    patrol_index = 0;
    route = find_route(patrol[0]);
    route_index = 0;
    dropped_here = false;
}

// How close counts as there: the cat covers several steps per frame when
// frames are long, and must not swing round a point it keeps overshooting.
float reach_for(float frame_time) {
    // At 1/60 s this is one step and the reach stays 6. At 0.1 s it is six steps, and the reach
    // becomes 6 * 6 * 0.5 + 1 = 19.
    const float steps_per_frame = std::fmax(1.0f, std::round(frame_time * 60.0f));
    return std::fmax(CAT_STEP, CAT_STEP * steps_per_frame * 0.5f + 1.0f);
}

// Uses the same limit as reached, so whenever no direction is held the point counts as reached and
// the cat cannot stop short of it.
uint64_t steer_towards(Point target) {
    uint64_t held = 0;
    const float dx = target.x - cat().x, dy = target.y - cat().y;
    if (dx >= reach) held |= input("RIGHT");
    if (dx <= -reach) held |= input("LEFT");
    if (dy >= reach) held |= input("DOWN");
    if (dy <= -reach) held |= input("UP");
    return held;
}

bool reached(Point p) { return std::fabs(p.x - cat().x) < reach && std::fabs(p.y - cat().y) < reach; }

int32_t attractors_out() {
    int32_t count = 0;
    for (const Entity &e : entities) count += e.active && e.state == STATE_ATTRACTOR && !e.pinned;
    return count;
}

uint64_t play_input() {
    if (!valid_slot(player_slot) || game.pumpkin_slot < 0) return 0;
    // last_screen still holds the previous frame's screen here, so coming back to play plans
    // afresh even on the same stage number.
    if (routed_stage != grid.stage || last_screen != SCREEN_PLAYING) plan_stage();

    // Walking a route.
    if (route_index < route.size()) {
        // A copy, because a new route below replaces the vector while this point is still used for
        // steering.
        const Point waypoint = route[route_index];
        if (reached(waypoint)) {
            ++route_index;
            return 0;
        }
        const bool moved = cat().x != last_position.x || cat().y != last_position.y;
        last_position = {cat().x, cat().y};
        stuck_frames = moved ? 0 : stuck_frames + 1;
        if (stuck_frames > STUCK_FRAMES) {   // something moved into the way: route again
            stuck_frames = 0;
            route = find_route(patrol[patrol_index]);
            route_index = 0;
        }
        return steer_towards(waypoint);
    }

    // At a patrol point: meow at the gate, drop an attractor at a post.
    const bool at_gate = patrol_index % 2 == 0;
    uint64_t held = 0;
    if (at_gate) {
        held = input("V");
        // Counts frames at the gate: the bot moves on at the 300th, five seconds at 60 frames per
        // second.
        ++screen_frames;
        if (screen_frames < 300) return held;
    } else if (!dropped_here && attractors_out() < MAX_ATTRACTORS) {
        // Z is held for this frame only. The next call finds dropped_here set and goes on to the
        // next point with nothing held, which releases the key.
        dropped_here = true;
        return input("Z");
    }
    screen_frames = 0;
    dropped_here = false;
    patrol_index = (patrol_index + 1) % patrol.size();
    route = find_route(patrol[patrol_index]);
    route_index = 0;
    return held;
}

// The input the bot holds in the coming frame.
uint64_t bot_next_input() {
    if (screen_state != last_screen) {
        screen_frames = 0;
        confirm_frames = 0;
        confirm_sent = false;
    }
    uint64_t held = 0;
    switch (screen_state) {
        case SCREEN_TITLE: held = title_input(); break;
        case SCREEN_PLAYING: held = play_input(); break;
        case SCREEN_SUMMARY: held = summary_input(); break;
        default: break;
    }
    // Updated last, since play_input compares it with the current screen.
    last_screen = screen_state;
    return held;
}

bool next_bot_frame(ReplayFrame *frame) {
    if (plan.frame_limit > 0 && frames_given >= plan.frame_limit) return false;
    ++frames_given;
    *frame = ReplayFrame{plan.frame_time, bot_next_input()};
    return true;
}

}  // namespace

void install_bot_seam(const BotPlan &bot_plan, Replay *record) {
    // The plan is copied first because the reach is worked out from it. Setting last_screen and
    // routed_stage to -1 makes the first frame in a stage discard any earlier route.
    plan = bot_plan;
    reach = reach_for(plan.frame_time);
    next_choice = 0;
    frames_given = 0;
    last_screen = -1;
    routed_stage = -1;
    install_frame_source(next_bot_frame, record);
}

void reset_bot() {
    plan = BotPlan{};
    reach = CAT_STEP;
    next_choice = 0;
    frames_given = 0;
    last_screen = -1;
    screen_frames = 0;
    confirm_frames = 0;
    confirm_sent = false;
    routed_stage = -1;
    route.clear();
    route_index = 0;
    patrol.clear();
    patrol_index = 0;
    last_position = Point{0, 0};
    stuck_frames = 0;
    dropped_here = false;
}
