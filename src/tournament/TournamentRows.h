#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Statements on the stored tournaments that the tournament and championship lists share. They
// open no transaction: their callers run them inside their own.

// Deletes the tournaments that meet the condition ("id = ?" with its values), with their
// participants and heats; false at the first statement that fails.
bool deleteTournamentsWhere(
    const QString &condition, const QVariantList &values, const char *caller);

// The place, in ascending id order, of the first row of the table whose column holds the
// value; -1 when none does.
int positionOfRow(
    const QString &table, const QString &column, const QVariant &value, const char *caller);

// The permanent tournaments of a championship, given its id: the temporary row is the
// tournament being run and never part of one.
inline const QString permanentOfChampionship
    = QStringLiteral("championshipId = ? AND tempRecord != 1");
