#pragma once
// The letters that grown children who moved away write home: a short e-mail put
// together from random phrases, shown when a family member reads the mail.
#include <cstddef>

class qevScene;

// Composes one letter into the buffer (at most size - 1 characters); false, with an empty
// buffer, when no grown child lives away.
bool ComposeChildLetter(char* buffer, size_t size);
// Composes a letter and shows it over the scene; nothing when nobody lives away.
void ShowChildLetter(qevScene* scene);
