-- UPDCALL: called by score entry before the skins window of round rd of game tn opens, with the totals triggers
-- switched off. The skins procedures read the gross, net and half-net rows that the scoring triggers keep
-- current at every posting, so there is nothing left to prepare; the procedure only has to complete. It
-- deliberately writes nothing: a recompute started here would run without the totals triggers and leave
-- cumulative totals and standings stale.
CREATE OR ALTER PROCEDURE UPDCALL (
    PF DATE,
    PFN INTEGER,
    RD INTEGER,
    TN INTEGER)
AS
BEGIN
    EXIT;
END
