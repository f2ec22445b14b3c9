#pragma once
// A letter or e-mail put together in a fixed buffer: every append is cut to the buffer.
#include <cstddef>

class LetterText {
public:
    static const int kGreetings[5];
    static const int kClosings[5];
    static const int kSignOffs[5];

    LetterText(char* buffer, size_t size);

    void Append(const char* text);
    // The text of the string id.
    void AppendText(int stringId);
    // One id of the table, picked at random.
    template <size_t N>
    void AppendPick(const int (&ids)[N]) {
        AppendText(Pick(ids, int(N)));
    }
    // "To: {name}\nFrom: {name2}\n\n".
    void AppendHeader(const char* recipient, const char* writer);
    // A blank line, a sign-off picked from the table with a comma, and the writer's name.
    template <size_t N>
    void AppendSignature(const int (&signOffs)[N], const char* writer) {
        AppendSignatureText(Pick(signOffs, int(N)), writer);
    }

    static int Pick(const int* ids, int count);

private:
    void AppendSignatureText(int signOff, const char* writer);

    char* m_buffer;
    size_t m_size;
    size_t m_length = 0;
};
