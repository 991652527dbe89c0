/* A minimal shared library for the module-loading tests. */
int velkariTinyAnswer(void)
{
    return 42;
}

const char* velkariTinyName(void)
{
    return "tiny";
}
