#pragma once

namespace tk {

// Left, top, width and height in twips, with the classic one-property setters
// going through the owner's Move (which tells the driver and raises events).
template <class Owner>
class TwipsGeometry {
  public:
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void Left(float twips) { owner().Move(twips, top_, width_, height_); }
    void Top(float twips) { owner().Move(left_, twips, width_, height_); }
    void Width(float twips) { owner().Move(left_, top_, twips, height_); }
    void Height(float twips) { owner().Move(left_, top_, width_, twips); }

  protected:
    // Stores a rectangle; false when it is the one already held.
    bool store(float left, float top, float width, float height) {
        if (left == left_ && top == top_ && width == width_ && height == height_) return false;
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        return true;
    }

  private:
    Owner& owner() { return static_cast<Owner&>(*this); }

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace tk
