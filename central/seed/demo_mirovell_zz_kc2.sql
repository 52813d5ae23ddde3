-- Closed months: the head office's and WK01's opening stock counts from the month before last, so their
-- recalculation books that month and last month into kc2 (their stock does not change). A return
-- request's acceptance date in a booked month is then refused in the demo even where the company has no
-- booking month of its own.
update qckc set ndyf = cast(strftime('%Y%m', ora_sysdate(), 'start of month', '-2 months') as integer)
  where did in ('0', '100') and coalesce(lx, 1) = 1;
insert into kczl_req (id, did, reqtime) select 'K' || id, id, ora_sysdate() from dealer where id in ('0', '100');
