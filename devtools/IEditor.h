#pragma once
// A map editor over the house view: it draws its overlay each frame and takes the house
// view's characters and mouse while active. Points are screen pixels; an editor adds the
// camera's scroll to reach the world.

class IEditor {
public:
    virtual void Reset() = 0;
    virtual void Draw() = 0;
    // True when the editor took the character.
    virtual bool OnChar(int character) = 0;
    // Command keys while the editor is active; neither editor takes one.
    virtual bool OnKeyCode(int /*code*/) { return false; }
    // A spare hook no caller uses; neither editor takes it.
    virtual bool OnValue(int /*value*/) { return false; }
    virtual bool OnMouseDown(int x, int y) = 0;
    virtual bool OnMouseUp(int x, int y) = 0;
    virtual bool OnMouseDrag(int x, int y) = 0;
    virtual void Activate(bool on) = 0;

protected:
    ~IEditor() = default;
};
