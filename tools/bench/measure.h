// What the benchmark measures. Each function works on the connected database and prints its figures.
#pragma once

#include <QString>

#include <functional>
#include <vector>

void ConnectTo(const QString& database);

// One line: name, value, unit.
void PrintFigure(const QString& name, double value, const char* unit);
double Milliseconds(const std::function<void()>& action);
double Median(std::vector<double> samples);
double MedianSeconds(int runs, const std::function<void()>& action);
double PeakMegabytes();

void MeasureRegistration(const QString& nameSuffix);
// Receipts and issues, each against the floor of its own writes, timed in turn.
void MeasureRegistrationAndFloors();
// On the large history, which has production orders.
void MeasureFastProduction();
void MeasureRoundTrips();
void MeasureThroughput();
// Eight workstations for 15 s, half registering receipts and issues and half reading as the sales invoice and the
// generator of orders do, with the refusals and deadlocks that they meet. On the small history, where they meet most.
void MeasureReadersBesideWriters();
// Only the menu items whose name holds the filter.
void MeasureWindows(const QString& filter);
// The generator of orders and reservations over the open orders and every minimum of the history, and the
// registration of 500 of its proposals. Leaves most orders closed.
void MeasureTotalGenerator();
// Medians of `runs` backups into the file and of as many restores from it.
void MeasureBackup(const QString& fileName, int runs);
// Medians of `runs` restores from the file, and of each of the checks within them.
void MeasureRestore(const QString& fileName, int runs);
