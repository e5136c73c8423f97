#pragma once

// The thumbnail view as the display of an entry meets it: every display empties and hides it,
// and the picture view takes its place again.
class FermetureVignettes {
public:
    virtual ~FermetureVignettes() = default;

    virtual void fermeVignettes() = 0;
};
