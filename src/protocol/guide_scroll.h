#pragma once

// Scrolling of the instructions page: the page moves 10.5 pixels per scroll position,
// and one unit of wheel distance moves 5 positions.

// The page's top edge for a scroll position: -10.5 pixels per position, truncated
// toward zero (1 gives -10, 2 gives -21, 160 gives -1680).
int guide_page_offset(int position);

// The scroll position after a wheel turn of `distance` units (negative towards the
// operator, down the page; positive away, up the page) from `position`, kept within
// minimum..maximum as the scroll bar keeps it. A distance of 0 leaves the position.
int guide_wheel_position(int position, int distance, int minimum, int maximum);

// Turns the wheel's angle deltas (eighths of a degree, 120 per notch) into whole
// notches. Fine-grained wheels and touchpads deliver fractions of a notch; they are
// kept until they add up to one, so slow turning still scrolls.
class WheelNotches {
  public:
    // The whole notches that `angle_delta` completes, with the sign of the turn.
    int take(int angle_delta);

  private:
    int m_pending = 0;
};
