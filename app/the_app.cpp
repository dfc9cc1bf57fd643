#include "app/vexmo_app.h"

// The one application object; the platform's main() runs it.
CVexmoApp theApp;
