#pragma once
// Abstract receiver of engine events; the defaults consume nothing.
class qevEventHandler {
public:
    virtual ~qevEventHandler() = default;
    virtual bool OnMouse(int /*type*/, int /*x*/, int /*y*/) { return false; }
    virtual bool OnKey(int /*type*/, int /*code*/, int /*character*/) { return false; }
    virtual bool OnMessage(int /*message*/, int /*param*/) { return false; }
};
