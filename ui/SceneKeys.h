#pragma once
// The key handler several full-screen scenes share (goals, adoption, dating, family tree,
// store): Escape acts as a click on the scene's control 1.
class qevEventHandler;

bool EscapeClicksControlOne(qevEventHandler& scene, int type, int code);
