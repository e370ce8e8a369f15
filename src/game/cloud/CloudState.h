#pragma once
// Registers the driver state field "cloud": the switch, the chosen URLs, the HTTP queue and
// the uploads, and the last failure text.
void RegisterCloudState();
