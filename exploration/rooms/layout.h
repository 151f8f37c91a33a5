// Where the rooms' layouts stand things: the bottom of a door or of a piece
// of furniture on the floor, and the bottom of a picture on the wall.
#pragma once

namespace velsor::rooms {

constexpr double kFloor = 290;
constexpr double kWall = 170;
// The hotel's corridor-scale doors are drawn from their middle.
constexpr double kCorridorDoorY = kFloor - 104;

// The bedroom's and the office's tune: the bedroom's own while he is alone in
// act 1 and in act 3, the office's otherwise.
void homeTune();

}  // namespace velsor::rooms
