#pragma once

class QSerialPort;

// Switches the DTR line of an open port. Pseudo-terminals and some adapters have no such
// line, and the device behind them is reachable all the same: a failure is logged, naming
// `where`, the port's error is cleared and the port stays open. True when the line was set.
bool switchDataTerminalReady(QSerialPort &port, bool on, const char *where);
