-- Dealer master: the dealer columns its editor writes, the review sheets' columns, the yearly business
-- policies, the product classes a dealer may not order or holds on consignment.

-- Columns of dealer written by the dealer editor (beyond the core ones and those of other areas).
alter table dealer add column xbm TEXT;
alter table dealer add column dz TEXT;
alter table dealer add column lxrdh TEXT;
alter table dealer add column fws TEXT;
alter table dealer add column fws2 TEXT;
alter table dealer add column fws3 TEXT;
alter table dealer add column fwfl NUMERIC;
alter table dealer add column jckced NUMERIC;
alter table dealer add column gldid TEXT;
alter table dealer add column gldbm TEXT;
alter table dealer add column gldmc TEXT;
alter table dealer add column qymc TEXT;
alter table dealer add column xszjid TEXT;
alter table dealer add column xszjmc TEXT;
alter table dealer add column zhjlid TEXT;
alter table dealer add column zhjl TEXT;
alter table dealer add column jzjlid TEXT;
alter table dealer add column jzjl TEXT;
alter table dealer add column spbzt NUMERIC default 0;
alter table dealer add column cprrfs NUMERIC default 0;
alter table dealer add column dlmm TEXT;
alter table dealer add column tbbz NUMERIC default 0;
alter table dealer add column fhgsjbz NUMERIC default 0;
alter table dealer add column dsqyid TEXT;
alter table dealer add column dsqymc TEXT;
alter table dealer add column wkjksj TEXT;
alter table dealer add column wkxz TEXT;
alter table dealer add column wkqyjlid TEXT;
alter table dealer add column wkqyjlmc TEXT;
alter table dealer add column wkyg TEXT;
alter table dealer add column xsms1 TEXT;
alter table dealer add column xsms2 TEXT;
alter table dealer add column lpzbz NUMERIC default 0;
alter table dealer add column lpbm TEXT;
alter table dealer add column lpmc TEXT;
alter table dealer add column zdshbz NUMERIC default 0;
alter table dealer add column yyzzmc TEXT;
alter table dealer add column khxybz NUMERIC default 0;
alter table dealer add column bz TEXT;
insert or replace into oracle_columns values ('dealer', 'xbm', 401, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'dz', 402, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'lxrdh', 403, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'fws', 404, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'fws2', 405, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'fws3', 406, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'fwfl', 407, 'number', 0, 12, 3, 0);
insert or replace into oracle_columns values ('dealer', 'jckced', 408, 'number', 0, 14, 3, 0);
insert or replace into oracle_columns values ('dealer', 'gldid', 409, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'gldbm', 410, 'text', 30, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'gldmc', 411, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'qymc', 412, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'xszjid', 413, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'xszjmc', 414, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'zhjlid', 415, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'zhjl', 416, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'jzjlid', 417, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'jzjl', 418, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'spbzt', 419, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'cprrfs', 420, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'dlmm', 421, 'text', 64, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'tbbz', 422, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'fhgsjbz', 423, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'dsqyid', 424, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'dsqymc', 425, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'wkjksj', 426, 'date', 0, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'wkxz', 427, 'text', 50, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'wkqyjlid', 428, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'wkqyjlmc', 429, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'wkyg', 430, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'xsms1', 431, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'xsms2', 432, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'lpzbz', 433, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'lpbm', 434, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'lpmc', 435, 'text', 100, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'zdshbz', 436, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'yyzzmc', 437, 'text', 20, 0, 0, 0);
insert or replace into oracle_columns values ('dealer', 'khxybz', 438, 'number', 0, 1, 0, 0);
insert or replace into oracle_columns values ('dealer', 'bz', 439, 'text', 500, 0, 0, 0);

-- A review sheet: its state and the 110 text columns of the sheet form (dz exists already).
alter table dealer_info add column zt NUMERIC;
insert or replace into oracle_columns values ('dealer_info', 'zt', 301, 'number', 0, 1, 0, 0);
alter table dealer_info add column mc TEXT;
insert or replace into oracle_columns values ('dealer_info', 'mc', 302, 'text', 200, 0, 0, 0);
alter table dealer_info add column qy TEXT;
insert or replace into oracle_columns values ('dealer_info', 'qy', 303, 'text', 200, 0, 0, 0);
alter table dealer_info add column sf TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sf', 304, 'text', 200, 0, 0, 0);
alter table dealer_info add column dzsfyz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'dzsfyz', 306, 'text', 200, 0, 0, 0);
alter table dealer_info add column dzsm TEXT;
insert or replace into oracle_columns values ('dealer_info', 'dzsm', 307, 'text', 200, 0, 0, 0);
alter table dealer_info add column sqcplx1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sqcplx1', 308, 'text', 200, 0, 0, 0);
alter table dealer_info add column sqcplx2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sqcplx2', 309, 'text', 200, 0, 0, 0);
alter table dealer_info add column sqcplx3 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sqcplx3', 310, 'text', 200, 0, 0, 0);
alter table dealer_info add column sqhzqy TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sqhzqy', 311, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxslx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxslx', 312, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxsly TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxsly', 313, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxsqtly TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxsqtly', 314, 'text', 200, 0, 0, 0);
alter table dealer_info add column swdjzh TEXT;
insert or replace into oracle_columns values ('dealer_info', 'swdjzh', 315, 'text', 200, 0, 0, 0);
alter table dealer_info add column yyzzh TEXT;
insert or replace into oracle_columns values ('dealer_info', 'yyzzh', 316, 'text', 200, 0, 0, 0);
alter table dealer_info add column zzjgdm TEXT;
insert or replace into oracle_columns values ('dealer_info', 'zzjgdm', 317, 'text', 200, 0, 0, 0);
alter table dealer_info add column jyxkzh TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jyxkzh', 318, 'text', 200, 0, 0, 0);
alter table dealer_info add column khyh TEXT;
insert or replace into oracle_columns values ('dealer_info', 'khyh', 319, 'text', 200, 0, 0, 0);
alter table dealer_info add column zh TEXT;
insert or replace into oracle_columns values ('dealer_info', 'zh', 320, 'text', 200, 0, 0, 0);
alter table dealer_info add column nsrlx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'nsrlx', 321, 'text', 200, 0, 0, 0);
alter table dealer_info add column pjsjdz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'pjsjdz', 322, 'text', 200, 0, 0, 0);
alter table dealer_info add column ywfzr TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ywfzr', 323, 'text', 200, 0, 0, 0);
alter table dealer_info add column cwfzr TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cwfzr', 324, 'text', 200, 0, 0, 0);
alter table dealer_info add column cgfzr TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cgfzr', 325, 'text', 200, 0, 0, 0);
alter table dealer_info add column btfzr TEXT;
insert or replace into oracle_columns values ('dealer_info', 'btfzr', 326, 'text', 200, 0, 0, 0);
alter table dealer_info add column ywfzrsj TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ywfzrsj', 327, 'text', 200, 0, 0, 0);
alter table dealer_info add column cwfzrsj TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cwfzrsj', 328, 'text', 200, 0, 0, 0);
alter table dealer_info add column cgfzrsj TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cgfzrsj', 329, 'text', 200, 0, 0, 0);
alter table dealer_info add column btfzrsj TEXT;
insert or replace into oracle_columns values ('dealer_info', 'btfzrsj', 330, 'text', 200, 0, 0, 0);
alter table dealer_info add column ywfzrsfz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ywfzrsfz', 331, 'text', 200, 0, 0, 0);
alter table dealer_info add column cwfzrsfz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cwfzrsfz', 332, 'text', 200, 0, 0, 0);
alter table dealer_info add column cgfzrsfz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cgfzrsfz', 333, 'text', 200, 0, 0, 0);
alter table dealer_info add column btfzrsfz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'btfzrsfz', 334, 'text', 200, 0, 0, 0);
alter table dealer_info add column ywfzryx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ywfzryx', 335, 'text', 200, 0, 0, 0);
alter table dealer_info add column cwfzryx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cwfzryx', 336, 'text', 200, 0, 0, 0);
alter table dealer_info add column cgfzryx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cgfzryx', 337, 'text', 200, 0, 0, 0);
alter table dealer_info add column btfzryx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'btfzryx', 338, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm1', 339, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm2', 340, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm3 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm3', 341, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm4 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm4', 342, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm5 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm5', 343, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm6 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm6', 344, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryxm7 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryxm7', 345, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj1', 346, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj2', 347, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj3 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj3', 348, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj4 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj4', 349, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj5 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj5', 350, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj6 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj6', 351, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysj7 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysj7', 352, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz1', 353, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz2', 354, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz3 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz3', 355, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz4 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz4', 356, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz5 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz5', 357, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz6 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz6', 358, 'text', 200, 0, 0, 0);
alter table dealer_info add column rysfz7 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'rysfz7', 359, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw1', 360, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw2', 361, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw3 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw3', 362, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw4 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw4', 363, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw5 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw5', 364, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw6 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw6', 365, 'text', 200, 0, 0, 0);
alter table dealer_info add column ryzw7 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ryzw7', 366, 'text', 200, 0, 0, 0);
alter table dealer_info add column sqqy TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sqqy', 367, 'text', 200, 0, 0, 0);
alter table dealer_info add column ndfhzb TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ndfhzb', 368, 'text', 200, 0, 0, 0);
alter table dealer_info add column ndhkzb TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ndhkzb', 369, 'text', 200, 0, 0, 0);
alter table dealer_info add column jgzc TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jgzc', 370, 'text', 200, 0, 0, 0);
alter table dealer_info add column ndfl TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ndfl', 371, 'text', 200, 0, 0, 0);
alter table dealer_info add column cqxyed TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cqxyed', 372, 'text', 200, 0, 0, 0);
alter table dealer_info add column dqxyed TEXT;
insert or replace into oracle_columns values ('dealer_info', 'dqxyed', 373, 'text', 200, 0, 0, 0);
alter table dealer_info add column qtzc TEXT;
insert or replace into oracle_columns values ('dealer_info', 'qtzc', 374, 'text', 200, 0, 0, 0);
alter table dealer_info add column gsjynx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'gsjynx', 375, 'text', 200, 0, 0, 0);
alter table dealer_info add column gsrs TEXT;
insert or replace into oracle_columns values ('dealer_info', 'gsrs', 376, 'text', 200, 0, 0, 0);
alter table dealer_info add column xsrs TEXT;
insert or replace into oracle_columns values ('dealer_info', 'xsrs', 377, 'text', 200, 0, 0, 0);
alter table dealer_info add column kcsp TEXT;
insert or replace into oracle_columns values ('dealer_info', 'kcsp', 378, 'text', 200, 0, 0, 0);
alter table dealer_info add column hkzq TEXT;
insert or replace into oracle_columns values ('dealer_info', 'hkzq', 379, 'text', 200, 0, 0, 0);
alter table dealer_info add column cgrs TEXT;
insert or replace into oracle_columns values ('dealer_info', 'cgrs', 380, 'text', 200, 0, 0, 0);
alter table dealer_info add column ckmj TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ckmj', 381, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxcqk TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxcqk', 382, 'text', 200, 0, 0, 0);
alter table dealer_info add column ckdz TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ckdz', 383, 'text', 200, 0, 0, 0);
alter table dealer_info add column yynd1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'yynd1', 384, 'text', 200, 0, 0, 0);
alter table dealer_info add column yynd2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'yynd2', 385, 'text', 200, 0, 0, 0);
alter table dealer_info add column ndyye1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ndyye1', 386, 'text', 200, 0, 0, 0);
alter table dealer_info add column ndyye2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'ndyye2', 387, 'text', 200, 0, 0, 0);
alter table dealer_info add column fgdq TEXT;
insert or replace into oracle_columns values ('dealer_info', 'fgdq', 388, 'text', 200, 0, 0, 0);
alter table dealer_info add column fgyy TEXT;
insert or replace into oracle_columns values ('dealer_info', 'fgyy', 389, 'text', 200, 0, 0, 0);
alter table dealer_info add column khjc TEXT;
insert or replace into oracle_columns values ('dealer_info', 'khjc', 390, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxkhcpxh TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxkhcpxh', 391, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxkhcplx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxkhcplx', 392, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxkhcp TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxkhcp', 393, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxkhcpqy TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxkhcpqy', 394, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxkhcpnx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxkhcpnx', 395, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcpxh1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcpxh1', 396, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcpxh2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcpxh2', 397, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcplx1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcplx1', 398, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcplx2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcplx2', 399, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcp1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcp1', 400, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcp2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcp2', 401, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcpqy1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcpqy1', 402, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcpqy2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcpqy2', 403, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcpnx1 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcpnx1', 404, 'text', 200, 0, 0, 0);
alter table dealer_info add column jxqtcpnx2 TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jxqtcpnx2', 405, 'text', 200, 0, 0, 0);
alter table dealer_info add column sfjyjzcp TEXT;
insert or replace into oracle_columns values ('dealer_info', 'sfjyjzcp', 406, 'text', 200, 0, 0, 0);
alter table dealer_info add column jyjzcpsm TEXT;
insert or replace into oracle_columns values ('dealer_info', 'jyjzcpsm', 407, 'text', 200, 0, 0, 0);
alter table dealer_info add column hzcpfe TEXT;
insert or replace into oracle_columns values ('dealer_info', 'hzcpfe', 408, 'text', 200, 0, 0, 0);
alter table dealer_info add column xsrycynx TEXT;
insert or replace into oracle_columns values ('dealer_info', 'xsrycynx', 409, 'text', 200, 0, 0, 0);
alter table dealer_info add column hzcpyszj TEXT;
insert or replace into oracle_columns values ('dealer_info', 'hzcpyszj', 410, 'text', 200, 0, 0, 0);
alter table dealer_info add column qtbcsm TEXT;
insert or replace into oracle_columns values ('dealer_info', 'qtbcsm', 411, 'text', 2000, 0, 0, 0);

-- Yearly business policy of a company; rows are deleted, not flagged.
create table dealer_zc (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  nd NUMBER(4),
  fhzb NUMBER(14,2),
  hkzb NUMBER(14,2),
  sszb NUMBER(14,2),
  fl NUMBER(14,2)
);

-- Small product classes a dealer may not order, marked by the company that keeps the dealer (did).
create table bkdgcp (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  did2 VARCHAR2(20) not null,
  xl VARCHAR2(50)
);

-- Product classes (large, small) a dealer holds on consignment, keyed like bkdgcp.
create table dxcp (
  id VARCHAR2(20) not null primary key,
  did VARCHAR2(20) not null,
  did2 VARCHAR2(20) not null,
  dl VARCHAR2(50),
  xl VARCHAR2(50)
);

-- Consignment products of a dealer, read with the dealer.
create table dealer_dxcp (
  did VARCHAR2(20) not null,
  cpbm VARCHAR2(50) not null
);

