// The program of the layer link checks: it only has to link, never runs.
int main() { return 0; }
