/*
 * Builds the text of an update request: the date in plain form followed by a short fixed text put
 * through a public RSA key, the whole encoded with alphabet 2. BuildUpdateRequest picks the key
 * from the date with UpdateKeyIndex, and CUpdateKeyTable splits its built-in table, decodes the
 * chosen entry and transforms the text block by block. The date stands outside the transformed
 * block, so a receiver can work out the same index and know which private key to use. g_pCodec has
 * to be set before a request is built; the table decodes with a codec of its own.
 */
#include "document/update_request.h"

#include "document/project_objects.h"
#include "geometry/number_text.h"

#include <QDate>

#include <stdexcept>

namespace {

// Thirty public keys (exponent 65537, 2048-bit moduli), each entry alphabet-2 encoded, joined by
// "@". The private halves are the update server's alone.
const char* const kUpdateKeyTable =
    "funffo$!NLLL~.!_SJH:a]l27Q|n2_RL0$6sLK$!4gt}3Z_mfOwK~guUQfAn}Ce.acQPzsw}TioQek7-6{PSp4$kKTiqtZMO"
    "1MN!:~akM_.-pp|-a4S7Qq(N2Nte4c0u[(s:10gmuNrSpD.AsA6NAJ)nJmgitOcn]ZUTQrLq{{3.~H^|NZ~m:|p_zTl$wRn."
    "h..^7q|67ZfV[rrY(ZQ!h!e$703A(pb_FucCqcR]$ir}k.ocZnwuP^!_:M}USARs}_k9^:!Y2QOJUtF6LDi0C!64DY!LLoFo"
    "Vff(wcPN(!Unhi4^[!|~0bA!:iOamYa:n$lC9wH3DR3|2)ZiUV_tbc9wwoA@funff$Nnkkh-bhU3s1U(ATMN)soss0YLSCk."
    "k!usO4kaP03])tQTAui]tKt6zq6.YfT3NFhaert22|!Mr3JpmCSDAoplDSS9-V]wcL|}72F29!.]3mqk^nZ1$J9]t4hgiSJD"
    ")pOPLm|2mQ62{S~1P[44OZ!u91DqR[hsC~kJ~3QHZccTF]kZA}k2C[Y!12~AZ-OVb$n{T$lboJCKJRn|NggpQpbQ6{-SNTt!"
    "lCU21o]eqR~0t4io:4fl^7Rp)c-eiHna{oDJT^7U(C^lmLpuzUCLa2.TJ4o}rH1({oMAARa6)Tg}QFwOM6o|L2sUbu~eRDRH"
    "7TP$0}A|~b1YMJN^|_f|9cn@funff~M0qe..^Jlwr7Z4cocA7!o9RFN-}6oS$i1zb{O].ta:]0.oN~zH4pf4Z-rZz-s:Da-T"
    "{3!7~6}QstcJ-RN.9coP^u:R4L7CrZ^Pqkg17A)1ftAJ(9R2bKVAYL0.e[4AwCowl0.NqFsfPzlPwHushKN-)q]pmeH~}RK]"
    "7!c${CZepohnD_:fMQNk(crcJLH)}.FK~aK:N0)6JLkiZ{2$Fl0{~-qMJ(P_nnnJSw^1UrmM9wmVmMqecYz~KFellmF-Pt.Q"
    "pnJ~6_^YVF01SUqnDq]z][HiOTh2bnJHmpooi0)K.{mrnmC6VT-[}0c{~zhPf2V1gDUJh$KoA)HqgupCeK0@funffKzSDZSV"
    "LFS4q)sV7[(Nn{Ki{iJ4V1.ztCZHsaCRcL26V[Kwkc76e)nJhsFDarl[fU^P{C6!H[JPekCLQqAPSumkOA$o6r~~9wr!m$k:"
    "fNm6nb_V6C_03(NcSCY9PhSLh3sZRwlht6Y2(Q($rQ$!MnfqU3YL|uq|g3DZ!rL!.K9L^szrQzs0qZSa7:z$.VnUt$4_Y0_["
    "NR[}Qse(](4sA6rz]9QnhQ:lA4QrCDaCUmPYNmkw.F4.aMVDKSF}S]M2.Yp3Haet(9z(rMhCHRoLqk0cii!2^lC4~}~S]nqP"
    "1A[Y2|:9c43K^~t!~Uz$-q(NlnDc::p$Ct!}$RbNlUt2{D0@funffKF[H1z}D9l~kRP]t0oN4^4raFntrlu33h1D6N[u0~(t"
    "opmnm-Zr4^gRtAr929fQ_J-(}N]:[1!H1^cUH[:oC{_)J7UuwoHsP}6h7qftaYttkO{c[JUmo1_Q.sAiRM_.]MR.Sie}[lsn"
    "}RQiY$!esMZMTPh[MfNMf1q~UVofJK$sbnHSt_R:YSsg~z)U6M77p}~2YCDPs{FqHqh]47Vbcf$N]NNz{Zcbl3}nM:aaZl0O"
    "w2Ls[Vt]Jw|OgJU-sc^OurK19J2VrRMRs2|22nHzwu_ztHh3LLP:|}nc~a4rClZ9bK22-uH6:CY|FcgOY|i7b1!T0cSH:.9g"
    "wN$!~!27uCc@funff3TeAUt|]ZCTnu^f9$9T~32oS.n!.zC_peZl1_siFm}h^.JSk)Vu:$TV(kDDr4P-J{!s42-oZ2N.wYak"
    "97a}0M32]{uu2$3s_oNpNTLg{l19f9T]0-!teq9N^:qD1~Rlqhh]ihiwJrqgma(_0gZfqZqo}]pFU7h9C1nP(S:KUcu1zAcQ"
    "N4:a^a0~Z^w7H]DMsS$llfr:tN9)u[k3D0iZDJzsL{oqq]pMzJYYzhg3)Fz6AKalCJlPefi[]o]Ub.HcV[F$FeLw2e]!K4b^"
    "6${$H^OT{lsMqrkzk^_uMH!a23:)k9g4A]uiMiN2LF7|wm~rnqn.fUDY-4VY~P0DiLt$tH$@funff~3.P~Pme)1Hub}|[_Hg"
    "MC^7Cb]Q!bqUVzK3N:~Mu)a{ihZ-Y-e4^wpk60{|hpCY4_YHPRDn{96)k$TwMki-owQgi9pi_.nMM0M7l)$(KRwM-0_1.An7"
    ":Fq61z1Q!3!7[!ZD2kw.~q6nZHV!DrZnP}6-)~N7HSe2!|o(-_S6ZDKuUkh94R4UFpewu(nVM6Zlm^Ln[k!0-Yl1^usD{[{C"
    "Dw6[9f-PraK44uCr~Hnaun6C(HYlkQ3.]A~nC|{CN-ilmOi-l[Rw-t1f_{q)mkY]VVP:[e.sLrw]Fn9ineCsiK-LRgNR92u$"
    "r$MF_m(R:V}~Uum(Fm.Z[AP4bch{em0KHFa@funffMKh:-Ms$}z1{9SZJzRP|la)$ZNUoRaYcADKaiMP3C.0p6pf!}KshbU1"
    "6nK-.)a]4mHw[lmMrwoQ)[CkeT_K)cQ339Kc$N)-H9KVDaes6NYeppq(:qP(hNlT2Hq9LSC[abTJa$|OQ]k76}bZnQ}tYThh"
    "ClS}u}nuksa(npSs:nq-{w^122aCNf:HkAs_oV$crJa~N{9lt^kFwo4-uY7lgM{u6Srg)DrKbHLJpFiZClS$q~!J)QDplb31"
    "O7)Zb)[D1lSL[uMLn_cFO6$ukPL249p($gO]or1~tQo!166O~fg32Sg^6t04Da9YH$].H2|toLJ6wS!a40]Nk{eJ-aV6ON$@"
    "funff3$iURifC-lTfFNY0OpYO0FLQ-10nN.AFl)heL6OkS.(}uD_oV}k)TrtNJ0nYP~R~6PS0wT1J-i2~]R)ah$(490KORQq"
    "Z$_HZ6MgL$azc-}i{$iN{NQ[_1MP~R}Fi96{4VnKJHJKn6{S$i]V(!qf0V7a:4uaMg^9u^1PJMDPM[QD:wi.Y|lLe^csm0o_"
    "(70~S|kZTt}Ne|aJ}lpbp1OaLP_T.OAzDqU{NFM2umVYcSor6TzH4wK)lM6~}LZfC~07p}]02|D3l7kuus.F{(63q774TuLh"
    "^)!ZmlwD~3Air4Dtw~0C2i$2F[iaH-nz2.p{:2Z9iaT.1AbY1Ko^u6$Jz}$@funffMKlrr]Fk[C9k)|ocwZ}noL_tuRMi0z_"
    "YpteuC-gJhCioiwnm}fogK(QPNts^|O9!nDfi^onuu{0A7c:M_|.eaOUmP.6_o}HQ4)J3wQR$|(nJ:V3$3gzi92M1e!t.p6b"
    "Qmo77{e(AbAtLF]e:Rbkwk}MO^Nihaqa)mHlcJlfZlC-(orfLaNSsHioe1z_LZMUzRJK]lzcYJ^mV1N37{4q_0iuerDlfRJ_"
    "7T)(C.1M]A__-}QV_ct0qs-PJuFhMF^a|A6UcoiepJYKiUU|lLZ9s$)Tozh:p4zQAsmbg]9uHPohr7eFHp])ks:b3sfcu7-P"
    "9ipl__.lZgfzs-H9kgJr~}}@funffKSF6^(NmZ9Sg_}C24i.KtunSlO(Jcz1VC2$TT6qN.CCN:3nf(Y}:]lNsfkAC)[_0[-Q"
    "-b:){|]VF(Ju(^0llibNc2sC9sar!742PO9bL_]|CzD]tDF$^(}1Dsc({MqSw4f[!q!nH.e-Q2$^6M!L)nMc90DumwklJU6J"
    "to.).~:J$ZDi6PV}n7)3N2((m_RRRf_{e_3po6$Y-_qD1UF-FTP[MRf)UaF:nkn7[]Ffuikm_th94u22_6iApniKqsp4UJfm"
    "Auiq3hR]oFS1(1rV$lzKF6)NNJL1f6[LSz}DP3Z^!0}p3)RUp!lq74pt^.CiLZV04nANONa!|kghtbcMJr^@funff{1Dk3]Z"
    "3RD4r4e^O[rh)[T4F3fVpFbP9JAqR-tJ.npkY{q$2JY0oNJgVwL2^^ULAJlg9{Jo63)a!oSAf!tLKrtQHRTzgeaze7k97C]."
    "Y_QoAs:KFz:hr(lZa[D6rU2S^Hsl2pLR$p0^3lh!So~uT$^l7mY7()}eLg{1^PQ4(~ngaH}fnHt4H99R0t.P2io[_.)]$zUp"
    "gMr{3Y7l!u3}sl}MHsOLrQas1F]P^3|uOkNqb.[)t4$uitn)|F{2e0OZP[33|kVzbZicYq]YNSQMHR|1lFi]4H6bueL.2J41"
    "C(eJhoFVKoMZzNP~ssZU)~|YhcZheVJs_]LUq4^Z~)2Aqla@funff3:i~C2OkgNhg^ghk4(Y(}|N|thiQusCL9lRm1.qUf(N"
    "._PgDNQF09KQDl7Fm(Y$rtbMU]U[:(:YzV4s0n4JCu4g:){.uzTVDDgw4.-ebO]NcbpV}21[LO~Or)$7].r-wL:sCHQl.h^["
    "u_6|Lk3r0Tp${om2FkL~lCqc~gaD_}NLNRD39sUP}|)hRHo]L!^aDF)wAtLUDTJuS.Fb3OoQ.[M$M^iS~wH.1FR[-c43eg2C"
    "-n-^kHfVNUuq|n27!6QSLozO4:Z2sTCp$[-g^p9m|sUYZu1sRC^Q)[(UJTHl]Q_!kf|._Y_hnqU6~SwHkUL}k}u{^KNq~oOO"
    "ecN]zot)Qf^@funffMuh[kJpFuSYK-L4]44e_pi:$|{7Mu3~U|Nn-(k:nRs$6Zawe0iQJP)uzF9hqK}Fg7bRq}HHw^1qKekk"
    "^a1P[K[AN)f~PDN2-tZVaRQh-cROzhmz|Hsn6mPHnrH^~{mUr:Zg_~w!__{0.JbUF!a2f!kuPoJSnwKNJO2-1QY:}Ak-ue[r"
    "F!aOKA3r$JH2VkS))CQ}_2KcuU102JAngh42_{Drezk2bi{se|_e.}:Yq3e1hQ6rOcoApLC2)VO63JD}bh[[MPz_rHo0g7C4"
    "ZrPlPmO[|ZLrtn36|)KVoumYJ}MkD$UZQ2Mk6n_T3mtAu!q|u[1mUzJKn!L{6z]w_gMz_9$@funff$cRV.cU7|.[D3Zf^RFe"
    "hc{J6Hh[.0Yq4AbJ4mb61Sn|q!:_!zlFzR~e:9L0|V($b~i{tFSZ}F-|l{JpDk9LZweSs{!S-HwNoluN4)H4K]sbHP44M6U!"
    "^Jr)N.l0!iu0NP-hcb$9luH6VTLAhUiHN_VrCb^KmtYwQgbC!{nRKHh(A}nV4tcHefHM]iKNk)qATR(4-.zezC-nQlgF{SMq"
    "0V.1(D6kFC])N-DUfki(SlRcDY)KZDebi41go9aul}prnp{Sa-{bYg}Y}l7T3||Z(QOwsiTheRJpzJJ6ab0|a~NV76^Luh~3"
    "Du-QVq{aMfz{}e}o]KnU}[oYfT].3Se0_uA@funff~!9H02.o64o)YYl_Qs~7pKLq3tYtVJ~K.){{eJU[H_1o11pJprQuzg3"
    "V.Y3{h$f6(hbF|f2c{R)K!(uqw2f~l{9o]1)p0c_4anUbO:)]Q)^gKus[3{3:shOLLb2b|kq_2O-~hQJKo{74t]~p_gpCwqC"
    "{cQgJRHOr3o|nu[1tU^h_OkLg{_2mR-fo:[m(s7MO-fVgiN[]^O2$noQD$pJA!L}sa^0k6e1tP9mobJOfu9tlwO{fV-4Yp{$"
    "~Kahl-0$ps]3$.kz-~h)U^k:t4rf7nzAJi[QRK-3|ZPMAMN2|A:]1DJ61!cw9K}c1:J}f)PSn:bhk~2O.l!D(M-a97N9tza@"
    "funff)!g.ct.C0RgfC$hb!VSO22mo{DDuTgPgAiC7g9T)l}p.h-^CmM^(aZ4Fin]q!b:O3^t_ePfP4sZHi0-bpl|berfaVR{"
    "|{~pcA)DbTQ}4A!w)}6DA1VVptn3QVAP0O_~FcJ2)!)2!3UK-Psm$7Uf_k4lmLeCc013Slfl7(Rl-O]Nqk{VPC6Vb1lre-Mu"
    "zCNAHDtUPC~Fpc1:_eZl-_uslM:^TpmmZOOFl]!zqN$aDkS$YFQqVr|f-7sotU[iz|NZ]oV}zmAiJ|7J]2)hHe1{hP6H-[_{"
    "oUUkp1PTtRRS~:qKL[D9J2M2Y1wHc-F4LQgp^)b)up}(~1|sU3M_1Z!(k3a@funff$~HsFht-3)2ksY|C3HfO7iDr$fYHM6s"
    "V3ntq}FAMhitYl:lp2eFg_7R~Jbw[zR1lb2htw_4i9CO:c!$0Dp4V0S[ZQ)3i6Yk~N3nJV!_LC}LmKi.^4!plc^Pcb1:0-AU"
    ":(H}(27[79[U^t0.ALT4H$p_tCSR)n9u]sthpLbD1q][-^~:k!NHqmV2-HKrUA[CLHpnsmtPP}O}aHUpr20g}UN(uCVrcVQm"
    "kksuM]sV}erhD|3Om.^uc40i:tg)UJQloHPS~fK1SOOKT$ze~2l(ARQJwwbehYat1UVHq-7Kf_^SRuP|6R^Hf79qeFRh-40s"
    "Diw._$eUsOMNw3at}A2TpLa@funff$]L6l[S_$eL]-2w]a~^~!Tf:S7F1Jin4SOZC-FQw46C:4tKom0)D!(wShQA[011m99."
    "Khk)wC0rP(tM!C16.Zq{4pwQ9iY2$r-)_^22^.oN^ULFKDhTihR}b_ZC~A(w|VqUg]9]KkS640k6R^qK~^}1V4h^eH0pPJ1N"
    "J^RwT3RzZ[^Ow0(R{g(O)-YY!z0Ac0i]PU1{J-[{(t[~7_rDpziD{hgkTT|Mr9{ffl_(7[44L2!:.bsYe-kYR]N$n]ZqlcY}"
    "Y~(n|R0tcM}.Yp|AgFFN)9gChzO(mCeb1gN|^JL)l!}_guhF4RN$1!e|(NZ6Czau(.e|TP::4aZp)Q4L([0@funffo4_~4s2"
    "TC_Nue)JzP-No6PJ}1~JoD:FeK7psk79Hs!Uf!Z$~D0(OlYcJ]6ART3uKgF7N[Nf2wl0Hgu_7.TAzHtA$qAcrhs7bi7c~7F3"
    "0UzHanN|oUPf:{4Ma~(sZ|Kg]0nO!c]O.}~[YoQ$[CVQVb2-^Lp!V3aRPM:ND[6HmPcfqY:7OQ2P!s!A}!tqk6muf)2iiuhf"
    "mOK7)cf7c1~ZrH-zSVQ|bpl(2qA{Mk-1guma))s:qPl2[bzOO$eiQ}J6F9F3-Kh:abtch~isZY67w-1er2QC_:b[eRYcSS-R"
    "4A|))g.){pfn$o~b[)mT76FcwL74n0LHc3iH.O77Sfo0LAa@funff$4VN4_(AgwYrluuf$70t_sP|VL1O~|irKttg~1LlgQF"
    "hOSROiOhtZqh}wQCfYhT26Yc$zek_~F_0{s(CTSNgcQ!_RctJKzNVeLhsptL.l0kM0N{K}P1RCwsOQ]QY6|[(FisS7g4QgrC"
    "93D~$0^1o!w:ph17NkOoe$Dg]bwisP_hrU$C)VS11sQm1Rq~Tckf1U]DDT7.D4)fb]R7Y7s2LMS3ZU^P}CaCsJ7O1cutiiq|"
    "}2V0lN{3FR0Raal:C-q~s_nNZ|4il310.1N|[:6:}hP_(nL|s!YYKK-en]3.1~pU2TmgAJOpkO.eLFs9gH7U6o{Kwc|Nu^l."
    "UQ[pYOfqt{a@funffMrpVrV2YS4mP]CJRb)r~pD-eNhK:6|r7L.RYz7k}!90]oFnki.QeA:$q$3UiZN0]U2309QAAoCuu39o"
    "!:.i_{^zrntgnN:rCh[Pp4~L!)TL:4QL_^_4_~_YZkYUi_D~(cZ_{wcl[LC(RziZ:AOZRh4:Lk7JO[Cq3uU3A(KNcSs[_cUu"
    "rTQpt:Sf-64kJ2u7TY|QPA[ffLmuiLU!MtLam]2zLDhr|t^ONzORQ^so[iU9h2gJUHP~D|V2-q${lV(iq)4$m2JccU(zf^4s"
    "o6KqrHR|1aJn[:Unf~i^|OlCkJ:a!NbSs_[ahpZ)nJc~Hb6O(FQwK^twVqsHS]:eSfLOwm}@funffMV(([YYZc-.4!F$3Zi:"
    "Cl{)oP}ziFTsPL|{O{nMZ]0Mc[-Cu)MH9m!_u1p__ULYQ2iF2P6~)inN4i32fepkf3t[PR1L6R:n.S2]n|93QnU]:bgJ2tHC"
    "AMUpz]DFTubte}o|)A6iLD^QNRk2:9.Y4LLm[Rqa7{FJ9eSR1YAw4p70NMpPA.pC:$a{z3obC2em2V2UCiu[kU9h{a.lPswp"
    "^3pr(kp}a!Qqi)J[piNw7Csa934.(2^[(_)9{mF^FSMp{nYgQ:C{0g270-4_pTCKs[:^bFu0$^F4s4eS^V}zLeK[3enJCAo{"
    "kcJO3LL1Z0nu1l.p$2m2s)M3bCQshP1h:H}@funffMpF~D9^trMbpO-UMq(z0pDUbu|C])YC[VNU|kgLCHzqTNnJ(u]tia]}"
    "n|J4C0!9Nuo:s2^lgM^0-34lppbUY_oKu0m3TlP:mhP:gHPUMi-OKZ~Y2{qQ$n$^p^t7wgu~pZTK)c}67LgpMLc[bl~2i|CF"
    "bK[2oU!qm_r-_[n7gU0O-~]PiHRggD0F2MkCiiUT!:LY1:p]UR1LPu-h4]HRPJ7^m4DqJDTRK~[beqT6YTD7Ola0wSwNl(]m"
    "mhD4rkFoD(P7Lpe$ffqmFMt!Ua$Y0{c-ks1Pocr{l2YNJ16a2VTFcutQprNQb]7T^9$9|NNm1ts)1^c}S!eumDP!cqqm4U0@"
    "funff~Z32]:}tc-UmP0!SHhq7KDt1nsNz9lt$uT$kUR6H.K6.A1hHH.MP:^{[fn73p1QTHnP_Kl6:TC10~R[.nDTtZ(n663s"
    "64ZKC-kpY{.sO.3_o2twCALUT]z)q!3UhT!6Y:M:PzopS.i3.k0h2pDCDFOpaw}PkL0DnkLfor^{chVbSf()D)UZ0Flgww_9"
    "zC4|^HZYrcb)qOADh7NHML0:0)]N0z.n!]aQzubmTcfPCLs!KM]73A7F|(R1Z7ei.Di}D:Pr|^)^e1(p9kN.lk1cDPMfK$iJ"
    "iSLq]Z1.R}gw1o|hcZ6zJHJpcOKhNl7uV{1H($Vc0nqJR(ZzU^hU2]}w^4c@funffoa}lmo!tDhuCrZ7l$U$ialfgVc3g9MD"
    "Cz|b:20bu4t_kzOMOh|(hTsV|~LVJ6iRlfs(ipnkf97lrRo$P7{R[!]sCY!61nFY]Afa7Q~~{Hgk.QY]6KKiJUTibbTp69g$"
    "44kKbc9zKqHc7h^PK.7{DTlPTl{rpL:~|q1o|p[blq!YN~U^^!a$rO~.S)|e2~iVreD[(R}3e!i:QRA9nbZ:.w9l!4.!}CsH"
    "$hfkUkntbHsuVRDDN^ncbR2T{93hk(6UQM$a$l.4zh_HF3~sUFqlV01uJM1CLz.n:bKKRD9_a2.H~~Vzk7^0-a2zcsh4{H{b"
    "0l^_H4NoLHK1SHutwTu($rc@funffMUl6r0tYRca!npQFmbADu7-(]cDsrprZQF|F._4L~9cQl7acLaTq3M[S3Hi]CJH|ZAo"
    "l.19:34ap9t:^H}41K]0R])lCDq.~$Sn]nt39PF-Tgcs]Z-sZ_Q6013a6z-q|mUhT]Jft~Ap~qknQ74]-O~u.mik}HL-r-qZ"
    "7!g]PzS!sq()th(2(bN}quV43hJJLM)Tpsu9wZq[QV](AtJheJ$7~w^!pz~4121]fq0VnkL|NLmpDq^fk.z[1nZLMK6Y|TiD"
    "76shamC{Ow|DJ!f{C2pRZ1f:lzFfP90QSQ[tMewT:]Ve}Du]PQ6u40t1VD]peV]MtfqUe6t|62ZCQVCC1k}@funff$o^kq_b"
    "z}kTFihDVfuTF4FDHhr[0ALNrDo^SR)rR-KL4R4:Lw^:PuueD!i|e.M7RwHQq-1L_L)9[7|3Dw|[CobeN^6-[Je-t:e^aacw"
    "2eA3Rae[4S[oAflhNaKop_tpunk$wm2-ON:gD~|r($eOAUZcnT.bQ3^NO2b(wTzhn~7oi_Y3brKan|V_-fkHY2Am6[aAUUY:"
    "LKLo194Tg23})64pYPl{w9CRT[.0n}HC2Pmq4kHAg2SK-D|LuopK$(YwQ6}S2sl0QZt.~Az!.HeeA4fta9:.tPV7Qs:imQ2("
    "wD)2bR^(D{0q|q^TCC(bNkR!D.K(.wMctKDh^_tkcH]ZpD}@funffMc|0uNq)n{Zla2NVk{Mp_2}V[RA!AAlAo:(2S3Jfpl0"
    "nS9!$h}VRMtaJu4fwaM7Dgm7^e.V}^NK4uricD^ocAY-haP6.|a.z7(rhaPLk.2u^_n0URs^J!)3Qikgilwn2s^Hi6]rS|F("
    "bJ(Jw0hAm4Y3tulT)JqFSi]aS:DawYQ4FV9$NHYZMnigQz}DmlYC!FfAs2VuKA}QJNF$p[wAie:}[6l$b0QMKcob{4NJak_g"
    "N$qg7gmtJp2LTmOKPMoh.4clLcSDLqRPc)(Pubs)n(_!CzRqTDRKeRoD}$q-9F$fQSA4|A~2.|R-JJ~{sOH-(rK|{^|tA6]i"
    "_pY.QtHck$c@funff$fR_RJVTqcSnVDn6iQaAQPh7Zzm|l$zp.FtQM:.{qqRiRi0RgRA1n_|sh:u$U7AQbMi~g^pS4~bPR9z"
    "ZZ72LqecZ-_::Ot)S}sM[N{^~4plPPQK2.he[ppzkOqYAQYbra9J|RC]k|3}2qY4HVTQt24Z_FbLfVnQL!QbYSr0~zJQLt~e"
    "wT)YUbRqr|]NCFlNasm[rllu]TblH239^rA[g!!gS}hqTt$c|lKZbT^YV1.NJhA:_YqwqR-QOzUs)4AMrcHr1u:HM-bpHkkH"
    "rcgLrP7ZL0|Tm_cJOc(}.3$J_rN40!iRFY[a7qt].ACRk::9s(nYm~-$9^6ziqF)~iKDAi0"
    ;

// A block of 127 bytes is a number below 2^1016, well under a 2048-bit modulus. It has to stay
// below the modulus because ModPow gives only a remainder: two blocks that differ by the modulus
// would give the same result, and the private key could not tell them apart.
constexpr int kUpdateBlockBytes = 127;
// These 11 bytes fit in one block, so the request holds a single RSA result and needs no block
// boundaries.
const char* const kUpdateRequestText = "vaza,13500,";

} // namespace

CUpdateKeyTable::CUpdateKeyTable() : m_strText(kUpdateKeyTable)
{
    // An entry's place in the table is the index that a date selects, 0 to 29, so moving or
    // removing an entry changes the key for some dates. The '@' separates entries and cannot be
    // part of one.
    SplitString(m_strText, m_entries, '@');
}

// A decoded entry is one length byte, an exponent of that many bytes, then the modulus in all the
// bytes left. With a 3-byte exponent and a 256-byte modulus that makes 260 bytes: data[0] is 3,
// the exponent starts at offset 1 and the modulus at offset 4.
void CUpdateKeyTable::GetKey(CString entry, CBigInt& exponent, CBigInt& modulus) const
{
    const CString bytes = m_codec.Decode(entry, 2);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.GetString());
    // The length byte is read as signed, so values of 128 and above come out negative and are
    // refused by the next test. An empty decode counts as length 0 without reading data.
    const int length = bytes.IsEmpty() ? 0 : static_cast<signed char>(data[0]);
    // The second test also turns down an empty decode, since 1 + 0 is more than 0, and it keeps
    // the subtraction in the third from going negative. The reads below stay inside bytes only
    // because of these tests. For the 260-byte entry, 1 + 3 is within 260, and 260 - 1 - 3 = 256
    // just passes.
    if (length < 0 || 1 + length > bytes.GetLength() ||
        bytes.GetLength() - 1 - length > 256)
        throw std::length_error("CUpdateKeyTable: malformed key");
    exponent.FromBytes(data + 1, length);
    modulus.FromBytes(data + 1 + length, bytes.GetLength() - 1 - length);
}

// Raises each block to the exponent modulo the modulus and joins the results with nothing between
// them. A text of 300 bytes goes through as blocks of 127, 127 and 46; an empty text gives an
// empty result, provided the key decodes.
CString CUpdateKeyTable::Transform(CString text, int index) const
{
    // This test stands outside the try, so a wrong index reaches the caller as an exception,
    // whereas a failure in the key or the arithmetic comes back as text.
    if (index < 0 || index >= m_entries.GetSize())
        throw std::invalid_argument("CUpdateKeyTable: no key at this index");
    try {
        CBigInt exponent, modulus;
        // The key is decoded once and serves every block of this call.
        GetKey(m_entries[index], exponent, modulus);
        CString result;
        for (int start = 0; start < text.GetLength(); start += kUpdateBlockBytes) {
            const CString block = text.Mid(start, kUpdateBlockBytes);
            CBigInt x;
            // The bytes are passed as unsigned, and with their length, so that a zero byte does
            // not end the block.
            x.FromBytes(reinterpret_cast<const unsigned char*>(block.GetString()), block.GetLength());
            result += x.ModPow(exponent, modulus).ToByteString();
        }
        return result;
    } catch (const std::exception&) {
        // The caller gets this word as an ordinary string and can tell a failure only by comparing
        // the result with it.
        return "error";
    }
}

// For a valid present-day date the sum is positive, so the result lies in 0 to 29. For 15 March
// 2024 it is 14168 + 93 + 195 = 14456, and 14456 % 30 = 26. The divisor has to follow the number
// of keys in the table: with a larger one, Transform would throw on some dates.
int UpdateKeyIndex(int year, int month, int day)
{
    return (year * 7 + month * 31 + day * 13) % 30;
}

CString BuildUpdateRequest(int year, int month, int day)
{
    CString date;
    // Zero padding keeps the date at ten characters for a four-digit year, so the block begins at
    // offset 10 without a separator.
    date.Format("%04d-%02d-%02d", year, month, day);
    // The index comes from the same year, month and day as the text in front; if the two differed,
    // the receiver would work out another key. The table is built anew for each request, so no
    // state is kept between calls.
    const CString block = CUpdateKeyTable().Transform(kUpdateRequestText, UpdateKeyIndex(year, month, day));
    // The block is raw bytes, so it is joined to the date before encoding, and one decoding gives
    // both back.
    return g_pCodec->Encode(date + block, 2);
}

CString BuildUpdateRequest()
{
    // The date is read once, so that year, month and day belong to the same day even when the call
    // runs across midnight. It is the machine's local date.
    const QDate today = QDate::currentDate();
    return BuildUpdateRequest(today.year(), today.month(), today.day());
}
