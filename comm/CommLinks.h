#pragma once
// Joins the two halves of the server communication: a request written while
// the main connection is down asks the web side for the connection info, and
// the web side's reply connects the main connection.

void InstallCommLinks();
