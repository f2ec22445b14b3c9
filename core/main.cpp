int hwMain();

int main() { return hwMain(); }
