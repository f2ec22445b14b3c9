/*
 * Hands Escape to the scene as a click message and returns true whatever the scene answers.
 */
#include "ui/SceneKeys.h"

#include "engine/qevEventHandler.h"
#include "engine/qevTypes.h"

bool EscapeClicksControlOne(qevEventHandler& scene, int type, int code) {
    if (type != qevEvent_Key || code != qevKey_Escape) return false;
    scene.OnMessage(qevMsg_Clicked, 1);
    return true;
}
