/*
 * Holds compile-time tables that tell which language codes exist and turn a three-letter code into
 * its two-letter equivalent. The two strings are packed lists without separators: entry i starts
 * at 2 * i or 3 * i, and `sizeof` divided by the width gives the count, as the closing null is
 * lost in the division. A search must step by whole entries, since a plain substring search would
 * find `ea` across `ae` and `af`. A three-letter code may be in either place: `aaa` is in the
 * packed list, but `aar` is only in the table that maps it to `aa`.
 */
#pragma once

// Written by scripts/make_language_codes.py from Debian's iso-codes
// (ISO 639-1, 639-2 and 639-3); run it again rather than edit this file.

#include <array>

// Every language with a two-letter code, sorted, 2 letters each.
inline constexpr char TWO_LETTER_LANGUAGES[] =
    "aaabaeafakamanarasavayazbabebgbhbibmbnbobrbscacechcocrcscucvcydadedvdzeeeleneoeseteufafffifjfofr"
    "fygagdglgngugvhahehihohrhthuhyhziaidieigiiikioisitiujajvkakgkikjkkklkmknkokrkskukvkwkylalblgliln"
    "loltlulvmgmhmimkmlmnmrmsmtmynanbndnengnlnnnonrnvnyocojomorospapiplpsptqurmrnrorurwsascsdsesgsisk"
    "slsmsnsosqsrssstsusvswtatetgthtitktltntotrtstttwtyugukuruzvevivowawoxhyiyozazhzu";

// Every language (or group of languages) with no two-letter code, sorted, 3 letters each.
inline constexpr char THREE_LETTER_LANGUAGES[] =
    "aaaaabaacaadaaeaafaagaahaaiaakaalaanaaoaapaaqaasaataauaawaaxaazabaabbabcabdabeabfabgabhabiabjabl"
    "abmabnaboabpabqabrabsabtabuabvabwabxabyabzacaacbacdaceacfachaciackaclacmacnacpacqacracsactacuacv"
    "acwacxacyaczadaadbaddadeadfadgadhadiadjadladnadoadqadradsadtaduadwadxadyadzaeaaebaecaedaeeaekael"
    "aemaenaeqaeraesaeuaewaeyaezafaafbafdafeafgafhafiafkafnafoafpafsaftafuafzagaagbagcagdageagfaggagh"
    "agiagjagkaglagmagnagoagqagragsagtaguagvagwagxagyagzahaahbahgahhahiahkahlahmahnahoahpahrahsahtaia"
    "aibaicaidaieaifaigaihaiiaijaikailaimainaioaipaiqairaitaiwaixaiyajaajgajiajnajpajsajuajwajzakbakc"
    "akdakeakfakgakhakiakjakkaklakmakoakpakqakraksaktakuakvakwakxakyakzalaalcaldalealfalgalhalialjalk"
    "allalmalnaloalpalqalralsaltalualwalxalyalzamaambamcameamfamgamiamjamkamlammamnamoampamqamramsamt"
    "amuamvamwamxamyamzanaanbancandaneanfanganhanianjankanlanmannanoanpanqanransantanuanvanwanxanyanz"
    "aoaaobaocaodaoeaofaogaoiaojaokaolaomaonaoraosaotaouaoxaozapaapbapcapdapeapfapgaphapiapjapkaplapm"
    "apnapoappapqaprapsaptapuapvapwapxapyapzaqcaqdaqgaqkaqmaqnaqpaqraqtaqzarbarcardarearhariarjarkarl"
    "arnaroarparqarrarsartaruarvarwarxaryarzasaasbascaseasfasgashasiasjaskaslasnasoaspasqasrassastasu"
    "asvaswasxasyaszataatbatcatdateatgathatiatjatkatlatmatnatoatpatqatratsattatuatvatwatxatyatzauaaub"
    "aucaudaugauhauiaujaukaulaumaunauoaupauqaurausautauuauwauxauyauzavbavdaviavkavlavmavnavoavsavtavu"
    "avvawaawbawcaweawgawhawiawkawmawnawoawrawsawtawuawvawwawxawyaxbaxeaxgaxkaxlaxmaxxayaaybaycaydaye"
    "aygayhayiaykaylaynayoaypayqayraysaytayuayzazaazbazdazgazjazmaznazoaztazzbaababbacbadbaebafbagbah"
    "baibajbalbanbaobapbarbasbatbaubavbawbaxbaybbabbbbbcbbdbbebbfbbgbbhbbibbjbbkbblbbmbbnbbobbpbbqbbr"
    "bbsbbtbbubbvbbwbbxbbybcabcbbccbcdbcebcfbcgbchbcibcjbckbclbcmbcnbcobcpbcqbcrbcsbctbcubcvbcwbcybcz"
    "bdabdbbdcbddbdebdfbdgbdhbdibdjbdkbdlbdmbdnbdobdpbdqbdrbdsbdtbdubdvbdwbdxbdybdzbeabebbecbedbeebef"
    "begbehbeibejbekbembeobepbeqberbesbetbeubevbewbexbeybezbfabfbbfcbfdbfebffbfgbfhbfibfjbfkbflbfmbfn"
    "bfobfpbfqbfrbfsbftbfubfwbfxbfybfzbgabgbbgcbgdbgebgfbggbgibgjbgkbglbgnbgobgpbgqbgrbgsbgtbgubgvbgw"
    "bgxbgybgzbhabhbbhcbhdbhebhfbhgbhhbhibhjbhlbhmbhnbhobhpbhqbhrbhsbhtbhubhvbhwbhxbhybhzbiabibbidbie"
    "bifbigbikbilbimbinbiobipbiqbirbitbiubivbiwbixbiybizbjabjbbjcbjebjfbjgbjhbjibjjbjkbjlbjmbjnbjobjp"
    "bjrbjsbjtbjubjvbjwbjxbjybjzbkabkcbkdbkfbkgbkhbkibkjbkkbklbkmbknbkobkpbkqbkrbksbktbkubkvbkwbkxbky"
    "bkzblablbblcbldbleblfblhblibljblkbllblmblnbloblpblqblrblsbltblvblwblxblyblzbmabmbbmcbmdbmebmfbmg"
    "bmhbmibmjbmkbmlbmmbmnbmobmpbmqbmrbmsbmtbmubmvbmwbmxbmzbnabnbbncbndbnebnfbngbnibnjbnkbnlbnmbnnbno"
    "bnpbnqbnrbnsbntbnubnvbnwbnxbnybnzboabobboebofbogbohboibojbokbolbombonboobopboqborbotboubovbowbox"
    "boybozbpabpcbpdbpebpgbphbpibpjbpkbplbpmbpnbpobppbpqbprbpsbptbpubpvbpwbpxbpybpzbqabqbbqcbqdbqfbqg"
    "bqhbqibqjbqkbqlbqmbqnbqobqpbqqbqrbqsbqtbqubqvbqwbqxbqybqzbrabrbbrcbrdbrfbrgbrhbribrjbrkbrlbrmbrn"
    "brobrpbrqbrrbrsbrtbrubrvbrwbrxbrybrzbsabsbbscbsebsfbsgbshbsibsjbskbslbsmbsnbsobspbsqbsrbssbstbsu"
    "bsvbswbsxbsybtabtcbtdbtebtfbtgbthbtibtjbtkbtmbtnbtobtpbtqbtrbtsbttbtubtvbtwbtxbtybtzbuabubbucbud"
    "buebufbugbuhbuibujbukbumbunbuobupbuqbusbutbuubuvbuwbuxbuybuzbvabvbbvcbvdbvebvfbvgbvhbvibvjbvkbvl"
    "bvmbvnbvobvpbvqbvrbvtbvubvvbvwbvxbvybvzbwabwbbwcbwdbwebwfbwgbwhbwibwjbwkbwlbwmbwnbwobwpbwqbwrbws"
    "bwtbwubwwbwxbwybwzbxabxbbxcbxdbxebxfbxgbxhbxibxjbxkbxlbxmbxnbxobxpbxqbxrbxsbxubxvbxwbxzbyabybbyc"
    "bydbyebyfbygbyhbyibyjbykbylbymbynbyobypbyqbyrbysbytbyvbywbyxbyzbzabzbbzcbzdbzebzfbzgbzhbzibzjbzk"
    "bzlbzmbznbzobzpbzqbzrbzsbztbzubzvbzwbzxbzybzzcaacabcaccadcaecafcagcahcaicajcakcalcamcancaocapcaq"
    "carcascaucavcawcaxcaycazcbbcbccbdcbgcbicbjcbkcblcbncbocbqcbrcbscbtcbucbvcbwcbycccccdcceccgcchccj"
    "cclccmccoccpccrcdacdecdfcdhcdicdjcdmcdncdocdrcdscdycdzceacebcegcekcelcencetceycfacfdcfgcfmcgacgc"
    "cggcgkchbchcchdchfchgchhchjchkchlchmchnchochpchqchrchtchwchxchychzciacibciccidciecihcikcimcincip"
    "circiwciycjacjecjhcjicjkcjmcjncjocjpcjscjvcjyckbckhcklckmcknckockqckrckscktckuckvckxckyckzclaclc"
    "cldcleclhclicljclkcllclmclocltcluclwclycmacmccmecmgcmicmlcmmcmncmocmrcmscmtcnacnbcnccngcnhcnicnk"
    "cnlcnocnpcnqcnrcnscntcnucnwcnxcoacobcoccodcoecofcogcohcojcokcolcomconcoocopcoqcotcoucovcowcoxcoz"
    "cpacpbcpccpecpfcpgcpicpncpocppcpscpucpxcpycqdcracrbcrccrdcrfcrgcrhcricrjcrkcrlcrmcrncrocrpcrqcrr"
    "crscrtcrvcrwcrxcrycrzcsacsbcsccsdcsecsfcsgcshcsicsjcskcslcsmcsncsocspcsqcsrcsscstcsvcswcsxcsycsz"
    "ctactcctdctectgcthctlctmctnctoctpctscttctuctyctzcuacubcuccuhcuicujcukculcuocupcuqcurcuscutcuucuv"
    "cuwcuxcuycvgcvncwacwbcwdcwecwgcwtcyacybcyoczhczkcznczocztdaadacdaddaedagdahdaidajdakdaldamdaodaq"
    "dardasdaudavdawdaxdaydazdbadbbdbddbedbfdbgdbidbjdbldbmdbndbodbpdbqdbrdbtdbudbvdbwdbydccdcrddaddd"
    "ddeddgddiddjddnddoddrddsddwdecdeddeedefdegdehdeidekdeldemdendepdeqderdesdevdezdgadgbdgcdgddgedgg"
    "dghdgidgkdgldgndgodgrdgsdgtdgwdgxdgzdhddhgdhidhldhmdhndhodhrdhsdhudhvdhwdhxdiadibdicdiddifdigdih"
    "diidijdikdildimdindiodipdiqdirdisdiudiwdixdiydizdjadjbdjcdjddjedjfdjidjjdjkdjmdjndjodjrdjudjwdka"
    "dkgdkkdkrdksdkxdlgdlkdlmdlndmadmbdmcdmddmedmfdmgdmkdmldmmdmodmrdmsdmudmvdmwdmxdmydnadnddnedngdni"
    "dnjdnkdnndnodnrdntdnudnvdnwdnydoadobdocdoedofdohdoidokdoldondoodopdoqdordosdotdovdowdoxdoydozdpp"
    "dradrbdrcdrddredrgdridrldrndrodrqdrsdrtdrudrydsbdsedshdsidsldsndsodsqdszdtadtbdtddthdtidtkdtmdtn"
    "dtodtpdtrdtsdttdtudtyduadubducduedufdugduhduidukduldumdunduodupduqdurdusduuduvduwduxduyduzdvadwa"
    "dwkdwrdwsdwudwwdwydwzdyadybdyddygdyidymdyndyodyudyydzadzedzgdzldzneaaebcebgebkeboebrebuecrecsecy"
    "eeeefaefeefiegaeglegmegoegyehsehueipeiteivejaekaekeekgekiekkeklekmekoekpekrekyeleelhelielkelmelo"
    "eluelxemaembemeemgemiemkemmemnempemqemsemuemwemxemyemzenaenbencendenfenhenlenmennenoenqenrenuenv"
    "enwenxeotepieraergerherierkeroerrerserterweseesgeshesieskeslesmesnesoesqessesuesyetbetcethetneto"
    "etretsettetuetxetzeveevhevnewoexteyaeyoezaezefaafabfadfaffagfahfaifajfakfalfamfanfapfarfatfaufax"
    "fayfazfblfcsferffiffmfgrfiafiefiffilfipfirfitfiufiwfkkfkvflaflhflifllflnflrflyfmpfmufnbfngfnifod"
    "foifomfonforfosfpefqsfrcfrdfrkfrmfrofrpfrqfrrfrsfrtfsefslfssfubfucfudfuefuffuhfuifujfumfunfuqfur"
    "futfuufuvfuyfvrfwafwegaagabgacgadgaegafgaggahgaigajgakgalgamgangaogapgaqgargasgatgaugawgaxgaygaz"
    "gbagbbgbdgbegbfgbggbhgbigbjgbkgblgbmgbngbogbpgbqgbrgbsgbugbvgbwgbxgbygbzgccgcdgcegcfgclgcngcrgct"
    "gdagdbgdcgddgdegdfgdggdhgdigdjgdkgdlgdmgdngdogdqgdrgdsgdtgdugdxgeagebgecgedgefgeggehgeigejgekgel"
    "gemgeqgesgevgewgexgeygezgfkgftggaggbggdggegggggkgglggtgguggwghaghcgheghhghkghlghnghoghrghsghtgia"
    "gibgicgidgiegiggihgiigilgimgingipgiqgirgisgitgiugiwgixgiygizgjkgjmgjngjrgjugkagkdgkegkngkogkpgku"
    "glbglcgldglhgljglkgllgloglrgluglwglygmagmbgmdgmggmhgmlgmmgmngmrgmugmvgmxgmygmzgnagnbgncgndgnegng"
    "gnhgnignjgnkgnlgnmgnngnognqgnrgntgnugnwgnzgoagobgocgodgoegofgoggohgoigojgokgolgomgongoogopgoqgor"
    "gosgotgougovgowgoxgoygozgpagpegpngqagqigqngqrgqugragrbgrcgrdgrggrhgrigrjgrmgrogrqgrrgrsgrtgrugrv"
    "grwgrxgrygrzgsegsggslgsmgsngsogspgssgswgtagtuguagubgucgudguegufgugguhguigukgulgumgunguogupguqgur"
    "gusgutguuguwguxguzgvagvcgvegvfgvjgvlgvmgvngvogvpgvrgvsgvygwagwbgwcgwdgwegwfgwggwigwjgwmgwngwrgwt"
    "gwugwwgwxgxxgyagybgydgyegyfgyggyigylgymgyngyogyrgyygyzgzagzigznhaahabhachadhaehafhaghahhaihajhak"
    "halhamhanhaohaphaqharhashavhawhaxhayhazhbahbbhbnhbohbuhcahchhdnhdshdyheahedheghehheihemhgmhgwhhi"
    "hhrhhyhiahibhidhifhighihhiihijhikhilhimhiohirhithiwhixhjihkahkehkhhkkhknhkshlahlbhldhlehlthluhma"
    "hmbhmchmdhmehmfhmghmhhmihmjhmkhmlhmmhmnhmphmqhmrhmshmthmuhmvhmwhmyhmzhnahndhnehnghnhhnihnjhnnhno"
    "hnshnuhoahobhochodhoehohhoihojholhomhoohophorhoshothovhowhoyhozhpohpshrahrchrehrkhrmhrohrphrthru"
    "hrwhrxhrzhsbhshhslhsnhsshtihtohtshtuhtxhubhuchudhuehufhughuhhuihujhukhulhumhuohuphuqhurhushuthuu"
    "huvhuwhuxhuyhuzhvchvehvkhvnhvvhwahwchwohyahywiaiianiaribaibbibdibeibgibhiblibmibnibribuibyicaich"
    "iclicridaidbidciddideidiidridsidtiduifaifbifeiffifkifmifuifyigbigeiggigligmignigoigsigwihbihiihp"
    "ihwiinijcijeijjijnijoijsikeikiikkiklikoikpikriksiktikvikwikxikzilailbilgiliilkilmiloilpilsiluilv"
    "imaimiimlimnimoimrimsimtimyinbincineinginhinjinlinminninoinpinsintinzioriouiowipiipoiquiqwiraire"
    "irhiriirkirniroirriruirxiryisaiscisdiseisgishisiiskismisnisoisristisuitbitditeitiitkitlitmitoitr"
    "itsittitvitwitxityitziumivbivviwkiwmiwoiwsixcixliyaiyoiyxizhizrizzjaajabjacjadjaejafjahjajjakjal"
    "jamjanjaojaqjasjatjaujaxjayjazjbejbijbjjbkjbmjbnjbojbrjbtjbujbwjcsjctjdajdgjdtjebjeejehjeijekjel"
    "jenjerjetjeujgbjgejgkjgojhijhsjiajibjicjidjiejigjihjiijiljimjiojiqjitjiujivjiyjjejjrjkajkmjkojkp"
    "jkrjksjkujlejlsjmajmbjmcjmdjmijmljmnjmrjmsjmwjmxjnajndjngjnijnjjnljnsjobjodjogjorjosjowjpajprjqr"
    "jrajrbjrrjrtjrujsljuajubjucjudjuhjuijukjuljumjunjuojupjurjusjutjuujuwjuyjvdjvnjwijyajyejyykaakab"
    "kackadkaekafkagkahkaikajkakkamkaokapkaqkarkavkawkaxkaykbakbbkbckbdkbekbgkbhkbikbjkbkkblkbmkbnkbo"
    "kbpkbqkbrkbskbtkbukbvkbwkbxkbykbzkcakcbkcckcdkcekcfkcgkchkcikcjkckkclkcmkcnkcokcpkcqkcrkcskctkcu"
    "kcvkcwkcxkcykczkdakdckddkdekdfkdgkdhkdikdjkdkkdlkdmkdnkdpkdqkdrkdtkdukdwkdxkdykdzkeakebkeckedkee"
    "kefkegkehkeikejkekkelkemkenkeokepkeqkerkesketkeukevkewkexkeykezkfakfbkfckfdkfekffkfgkfhkfikfjkfk"
    "kflkfmkfnkfokfpkfqkfrkfskftkfukfvkfwkfxkfykfzkgakgbkgekgfkggkgikgjkgkkglkgmkgnkgokgpkgqkgrkgskgt"
    "kgukgvkgwkgxkgykhakhbkhckhdkhekhfkhgkhhkhikhjkhkkhlkhnkhokhpkhqkhrkhskhtkhukhvkhwkhxkhykhzkiakib"
    "kickidkiekifkigkihkiikijkilkimkiokipkiqkiskitkiukivkiwkixkiykizkjakjbkjckjdkjekjgkjhkjikjjkjkkjl"
    "kjmkjnkjokjpkjqkjrkjskjtkjukjvkjxkjykjzkkakkbkkckkdkkekkfkkgkkhkkikkjkkkkklkkmkknkkokkpkkqkkrkks"
    "kktkkukkvkkwkkxkkykkzklaklbklckldkleklfklgklhklikljklkkllklmklnkloklpklqklrklskltkluklvklwklxkly"
    "klzkmakmbkmckmdkmekmfkmgkmhkmikmjkmkkmlkmmkmnkmokmpkmqkmrkmskmtkmukmvkmwkmxkmykmzknaknbknckndkne"
    "knfkngkniknjknkknlknmknnknoknpknqknrknskntknuknvknwknxknyknzkoakockodkoekofkogkohkoikokkolkookop"
    "koqkoskotkoukovkowkoykozkpakpbkpckpdkpekpfkpgkphkpikpjkpkkplkpmkpnkpokpqkprkpskptkpukpvkpwkpxkpy"
    "kpzkqakqbkqckqdkqekqfkqgkqhkqikqjkqkkqlkqmkqnkqokqpkqqkqrkqskqtkqukqvkqwkqxkqykqzkrakrbkrckrdkre"
    "krfkrhkrikrjkrkkrlkrnkrokrpkrrkrskrtkrukrvkrwkrxkrykrzksaksbkscksdkseksfksgkshksiksjkskkslksmksn"
    "ksokspksqksrksskstksuksvkswksxksykszktaktbktcktdktektfktgkthktiktjktkktlktmktnktoktpktqktskttktu"
    "ktvktwktxktyktzkubkuckudkuekufkugkuhkuikujkukkulkumkunkuokupkuqkuskutkuukuvkuwkuxkuykuzkvakvbkvc"
    "kvdkvekvfkvgkvhkvikvjkvkkvlkvmkvnkvokvpkvqkvrkvtkvukvvkvwkvxkvykvzkwakwbkwckwdkwekwfkwgkwhkwikwj"
    "kwkkwlkwmkwnkwokwpkwrkwskwtkwukwvkwwkwxkwykwzkxakxbkxckxdkxfkxhkxikxjkxkkxmkxnkxokxpkxqkxrkxskxt"
    "kxvkxwkxxkxykxzkyakybkyckydkyekyfkygkyhkyikyjkykkylkymkynkyokypkyqkyrkyskytkyukyvkywkyxkyykyzkza"
    "kzbkzckzdkzekzfkzgkzikzkkzlkzmkznkzokzpkzqkzrkzskzukzvkzwkzxkzykzzlaalablacladlaelaflaglahlailaj"
    "lallamlanlaplaqlarlaslaulawlaxlaylazlbblbclbelbflbglbilbjlbklbllbmlbnlbolbqlbrlbslbtlbulbvlbwlbx"
    "lbylbzlcclcdlcelcflchlcllcmlcplcqlcsldaldblddldgldhldildjldkldlldmldnldoldpldqlealeblecledleelef"
    "lehleilejleklellemlenleolepleqlerlesletleulevlewlexleylezlfalfnlgalgblgglghlgilgklgllgmlgnlgolgq"
    "lgrlgtlgulgzlhalhhlhilhllhmlhnlhplhslhtlhulialibliclidlielifliglihlijliklilliolipliqlirlisliuliv"
    "liwlixliylizljaljeljiljlljpljwljxlkalkblkclkdlkelkhlkilkjlkllkmlknlkolkrlkslktlkulkyllallbllclld"
    "llellfllgllhllilljllklllllmllnllpllqllsllullxlmalmblmclmdlmelmflmglmhlmilmjlmklmllmnlmolmplmqlmr"
    "lmulmvlmwlmxlmylnalnblndlnglnhlnilnjlnllnmlnnlnslnulnwlnzloaloblocloelofloglohloilojloklollomlon"
    "looloploqlorloslotloulovlowloxloylozlpalpelpnlpolpxlqrlralrclrelrglrilrklrllrmlrnlrolrrlrtlrvlrz"
    "lsalsblsclsdlselshlsilsllsmlsnlsolsplsrlsslstlsvlswlsyltcltglthltiltnltoltsltulualucludlueluflui"
    "lujluklullumlunluolupluqlurluslutluuluvluwluyluzlvalvilvklvslvulwalwelwglwhlwllwmlwolwslwtlwulww"
    "lxmlyalyglynlzhlzllznlzzmaamabmadmaemafmagmaimajmakmammanmapmaqmasmatmaumavmawmaxmazmbambbmbcmbd"
    "mbembfmbhmbimbjmbkmblmbmmbnmbombpmbqmbrmbsmbtmbumbvmbwmbxmbymbzmcamcbmccmcdmcemcfmcgmchmcimcjmck"
    "mclmcmmcnmcomcpmcqmcrmcsmctmcumcvmcwmcxmcymczmdamdbmdcmddmdemdfmdgmdhmdimdjmdkmdlmdmmdnmdpmdqmdr"
    "mdsmdtmdumdvmdwmdxmdymdzmeamebmecmedmeemefmehmeimejmekmelmemmenmeomepmeqmermesmetmeumevmewmeymez"
    "mfamfbmfcmfdmfemffmfgmfhmfimfjmfkmflmfmmfnmfomfpmfqmfrmfsmftmfumfvmfwmfxmfymfzmgamgbmgcmgdmgemgf"
    "mggmghmgimgjmgkmglmgmmgnmgomgpmgqmgrmgsmgtmgumgvmgwmgymgzmhamhbmhcmhdmhemhfmhgmhimhjmhkmhlmhmmhn"
    "mhomhpmhqmhrmhsmhtmhumhwmhxmhymhzmiamibmicmidmiemifmigmihmiimijmikmilmimminmiomipmiqmirmitmiumiw"
    "mixmiymizmjbmjcmjdmjemjgmjhmjimjjmjkmjlmjmmjnmjomjpmjqmjrmjsmjtmjumjvmjwmjxmjymjzmkamkbmkcmkemkf"
    "mkgmkhmkimkjmkkmklmkmmknmkomkpmkqmkrmksmktmkumkvmkwmkxmkymkzmlamlbmlcmlemlfmlhmlimljmlkmllmlmmln"
    "mlomlpmlqmlrmlsmlumlvmlwmlxmlzmmammbmmcmmdmmemmfmmgmmhmmimmjmmkmmlmmmmmnmmommpmmqmmrmmtmmummvmmw"
    "mmxmmymmzmnamnbmncmndmnemnfmngmnhmnimnjmnkmnlmnmmnnmnomnpmnqmnrmnsmnumnvmnwmnxmnymnzmoamocmodmoe"
    "mogmohmoimojmokmommoomopmoqmormosmotmoumovmowmoxmoymozmpampbmpcmpdmpempgmphmpimpjmpkmplmpmmpnmpo"
    "mppmpqmprmpsmptmpumpvmpwmpxmpympzmqamqbmqcmqemqfmqgmqhmqimqjmqkmqlmqmmqnmqomqpmqqmqrmqsmqtmqumqv"
    "mqwmqxmqymqzmramrbmrcmrdmremrfmrgmrhmrjmrkmrlmrmmrnmromrpmrqmrrmrsmrtmrumrvmrwmrxmrymrzmsbmscmsd"
    "msemsfmsgmshmsimsjmskmslmsmmsnmsomspmsqmsrmssmsumsvmswmsxmsymszmtamtbmtcmtdmtemtfmtgmthmtimtjmtk"
    "mtlmtmmtnmtomtpmtqmtrmtsmttmtumtvmtwmtxmtymuamubmucmudmuemugmuhmuimujmukmummunmuomupmuqmurmusmut"
    "muumuvmuxmuymuzmvamvbmvdmvemvfmvgmvhmvimvkmvlmvnmvomvpmvqmvrmvsmvtmvumvvmvwmvxmvymvzmwamwbmwcmwe"
    "mwfmwgmwhmwimwkmwlmwmmwnmwomwpmwqmwrmwsmwtmwumwvmwwmwzmxamxbmxcmxdmxemxfmxgmxhmximxjmxkmxlmxmmxn"
    "mxomxpmxqmxrmxsmxtmxumxvmxwmxxmxymxzmybmycmyemyfmygmyhmyjmykmylmymmynmyomypmyrmysmyumyvmywmyxmyy"
    "myzmzamzbmzcmzdmzemzgmzhmzimzjmzkmzlmzmmznmzomzpmzqmzrmzsmztmzumzvmzwmzxmzymzznaanabnacnaenafnag"
    "nahnainajnaknalnamnannaonapnaqnarnasnatnawnaxnaynaznbanbbnbcnbdnbenbgnbhnbinbjnbknbmnbnnbonbpnbq"
    "nbrnbsnbtnbunbvnbwnbyncancbnccncdncencfncgnchncincjncknclncmncnnconcqncrncsnctncuncxnczndandbndc"
    "nddndfndgndhndindjndkndlndmndnndpndqndrndsndtndundvndwndxndyndzneanebnecnedneenefnegnehneinejnek"
    "nemnenneoneqnernesnetneunevnewnexneyneznfanfdnflnfrnfungangbngcngdngenggnghngingjngknglngmngnngp"
    "ngqngrngsngtngungvngwngxngyngznhanhbnhcnhdnhenhfnhgnhhnhinhknhmnhnnhonhpnhqnhrnhtnhunhvnhwnhxnhy"
    "nhznianibnicnidnienifnignihniinijniknilnimninnioniqnirnisnitniunivniwnixniyniznjanjbnjdnjhnjinjj"
    "njlnjmnjnnjonjrnjsnjtnjunjxnjynjznkankbnkcnkdnkenkfnkgnkhnkinkjnkknkmnknnkonkpnkqnkrnksnktnkunkv"
    "nkwnkxnkznlanlcnlenlgnlinljnlknllnlmnlonlqnlunlvnlwnlxnlynlznmanmbnmcnmdnmenmfnmgnmhnminmjnmknml"
    "nmmnmnnmonmpnmqnmrnmsnmtnmunmvnmwnmxnmynmznnannbnncnndnnennfnngnnhnninnjnnknnlnnmnnnnnpnnqnnrnnt"
    "nnunnvnnwnnynnznoanocnodnoenofnognohnoinojnoknolnomnonnopnoqnosnotnounovnownoynoznpanpbnpgnphnpi"
    "nplnpnnponpsnpunpxnpynqgnqknqlnqmnqnnqonqqnqtnqynranrbnrcnrenrfnrgnrinrknrlnrmnrnnrpnrrnrtnrunrx"
    "nrznsansbnscnsdnsensfnsgnshnsinsknslnsmnsnnsonspnsqnsrnssnstnsunsvnswnsxnsynszntdntentgntintjntk"
    "ntmntontpntrntuntwntxntyntznuanubnucnudnuenufnugnuhnuinujnuknulnumnunnuonupnuqnurnusnutnuunuvnuw"
    "nuxnuynuznvhnvmnvonwanwbnwcnwenwgnwinwmnwonwrnwwnwxnwynxanxdnxenxgnxinxknxlnxmnxnnxonxqnxrnxxnyb"
    "nycnydnyenyfnygnyhnyinyjnyknylnymnynnyonypnyqnyrnysnytnyunyvnywnyxnyynzanzbnzdnzinzknzmnzsnzunzy"
    "nzzoaaoacoaroavobiobkoblobmoboobrobtobuocaochocmocoocuodaodkodtoduofoofsofuogbogcogeoggogooguoht"
    "ohuoiaoieoinojbojcojgojpojsojvojwokaokbokcokdokeokgokhokiokjokkoklokmoknokookroksokuokvokxokzola"
    "oldoleolkolmoloolroltoluomaombomcomgomiomkomlomnomoompomromtomuomwomxomyonaonboneongonionjonkonn"
    "onoonponronsontonuonwonxoodoogoonooroosopaopkopmopooptopyoraorcoreorgorhornoroorrorsortoruorvorw"
    "orxoryorzosaoscosiosnosoospostosuosxotaotbotdoteotiotkotlotmotnotootqotrotsottotuotwotxotyotzoua"
    "ouboueouioumovdowiowloyboydoymoyyozmpaapabpacpadpaepafpagpahpaipakpalpampaopappaqparpaspaupavpaw"
    "paxpaypazpbbpbcpbepbfpbgpbhpbipblpbmpbnpbopbppbrpbspbtpbupbvpbypcapcbpccpcdpcepcfpcgpchpcipcjpck"
    "pclpcmpcnpcppcwpdapdcpdipdnpdopdtpdupeapebpedpeepefpegpehpeipejpekpelpempeopeppeqpespevpexpeypez"
    "pfapfepflpgapgdpggpgipgkpglpgnpgspgupgzphaphdphgphhphiphjphkphlphmphnphophqphrphtphuphvphwpiapib"
    "picpidpiepifpigpihpijpilpimpinpiopippirpispitpiupivpiwpixpiypizpjtpkapkbpkcpkgpkhpknpkopkppkrpks"
    "pktpkuplaplbplcpldpleplgplhpljplkpllplnploplqplrplspltpluplvplwplyplzpmapmbpmdpmepmfpmhpmipmjpmk"
    "pmlpmmpmnpmopmqpmrpmspmtpmwpmxpmypmzpnapnbpncpndpnepngpnhpnipnjpnkpnlpnmpnnpnopnppnqpnrpnspntpnu"
    "pnvpnwpnxpnypnzpocpoepofpogpohpoipokpomponpoopoppoqpospotpovpowpoxpoyppeppippkpplppmppnppopppppq"
    "ppspptppupqapqmpraprcprdpreprfprgprhpriprkprlprmprnproprpprqprrprsprtpruprwprxprzpsapscpsdpsepsg"
    "pshpsipslpsmpsnpsopsppsqpsrpsspstpsupswpsyptapthptiptnptoptpptqptrpttptuptvptwptypuapubpucpudpue"
    "pufpugpuipujpumpuopuppuqpurputpuupuwpuxpuypwapwbpwgpwipwmpwnpwopwrpwwpxmpyepympynpyspyupyxpyypzh"
    "pznquaqubqucqudqufqugquhquiqukqulqumqunqupquqqurqusquvquwquxquyquzqvaqvcqveqvhqviqvjqvlqvmqvnqvo"
    "qvpqvsqvwqvyqvzqwaqwcqwhqwmqwsqwtqxaqxcqxhqxlqxnqxoqxpqxqqxrqxsqxtqxuqxwqyaqypraarabracradrafrag"
    "rahrairajrakralramranraorapraqrarrasratrauravrawraxrayrazrbbrbkrblrbprcfrdbrearebreeregreirejrel"
    "remrenrerresretreyrgargergkrgnrgrrgsrgurhgrhpriaribrifrilrimrinrirritriurjgrjirjsrkarkbrkhrkirkm"
    "rktrkwrmarmbrmcrmdrmermfrmgrmhrmirmkrmlrmmrmnrmormprmqrmsrmtrmurmvrmwrmxrmyrmzrnbrndrngrnlrnnrnp"
    "rnrrnwroarobrocrodroerofrogrolromrooroprorrourowrpnrptrrirrorrtrsbrskrslrsmrsnrtcrthrtmrtsrtwrub"
    "rucruerufrugruhruirukruorupruqrutruuruyruzrwarwkrwlrwmrworwrrxdrxwrynrysryurzhsaasabsacsadsaesaf"
    "sahsaisajsaksalsamsaosaqsarsassatsausavsawsaxsaysazsbasbbsbcsbdsbesbfsbgsbhsbisbjsbksblsbmsbnsbo"
    "sbpsbqsbrsbssbtsbusbvsbwsbxsbysbzscbscescfscgschsciscksclscnscoscpscqscssctscuscvscwscxsdasdbsdc"
    "sdesdfsdgsdhsdjsdksdlsdnsdosdpsdqsdrsdssdtsdusdxsdzseasebsecsedseesefsegsehseisejsekselsemsenseo"
    "sepseqsersessetseusevsewseysezsfbsfesfmsfssfwsgasgbsgcsgdsgesggsghsgisgjsgksgmsgnsgpsgrsgssgtsgu"
    "sgwsgxsgysgzshashbshcshdsheshgshhshishjshkshlshmshnshoshpshqshrshsshtshushvshwshxshyshzsiasibsid"
    "siesifsigsihsiisijsiksilsimsiosipsiqsirsissitsiusivsiwsixsiysizsjasjbsjdsjesjgsjksjlsjmsjnsjosjp"
    "sjrsjssjtsjusjwskaskbskcskdskeskfskgskhskiskjskmsknskoskpskqskrskssktskuskvskwskxskyskzslaslcsld"
    "sleslfslgslhslisljsllslmslnslpslqslrslssltsluslwslxslyslzsmasmbsmcsmfsmgsmhsmismjsmksmlsmmsmnsmp"
    "smqsmrsmssmtsmusmvsmwsmxsmysmzsncsnesnfsngsnisnjsnksnlsnmsnnsnosnpsnqsnrsnssnusnvsnwsnxsnysnzsoa"
    "sobsocsodsoesogsohsoisojsoksolsonsoosopsoqsorsossousovsowsoxsoysozspbspcspdspespgspispksplspmspn"
    "sposppspqsprspssptspuspvspxspysqasqhsqksqmsqnsqosqqsqrsqssqtsqusqxsrasrbsrcsresrfsrgsrhsrisrksrl"
    "srmsrnsrosrqsrrsrssrtsrusrvsrwsrxsrysrzssassbsscssdssessfssgsshssissjssksslssmssnssosspssqssrsss"
    "sstssussvssxssysszstastbstdstestfstgsthstistjstkstlstmstnstostpstqstrstssttstustvstwstysuasubsuc"
    "suesugsuisujsuksuosuqsursussutsuvsuwsuxsuysuzsvasvbsvcsvesvksvmsvssvxswbswcswfswgswhswiswjswkswl"
    "swmswnswoswpswqswrswsswtswuswvswwswxswysxbsxcsxesxgsxksxlsxmsxnsxosxrsxssxusxwsyasybsycsyisyksyl"
    "symsynsyosyrsyssywsyxsyyszaszbszcszdszeszgszlsznszpszsszvszwszytaatabtactadtaetaftagtaitajtaktal"
    "tantaotaptaqtartastautavtawtaxtaytaztbatbctbdtbetbftbgtbhtbitbjtbktbltbmtbntbotbptbrtbstbttbutbv"
    "tbwtbxtbytbztcatcbtcctcdtcetcftcgtchtcitcktcltcmtcntcotcptcqtcstcttcutcwtcxtcytcztdatdbtdctddtde"
    "tdftdgtdhtditdjtdktdltdmtdntdotdqtdrtdstdttdvtdxtdyteatebtectedteeteftegtehteitektemtenteotepteq"
    "tertestetteutevtewtexteyteztfitfntfotfrtfttgatgbtgctgdtgetgftghtgitgjtgntgotgptgqtgrtgstgttgutgv"
    "tgwtgxtgytgzthdthethfthhthithkthlthmthnthpthqthrthsthtthuthvthythztiatictiftigtihtiitijtiktiltim"
    "tintiotiptiqtistittiutivtiwtixtiytiztjatjgtjitjjtjltjmtjntjotjptjstjutjwtkatkbtkdtketkftkgtkltkm"
    "tkntkptkqtkrtkstkttkutkvtkwtkxtkztlatlbtlctldtlftlgtlhtlitljtlktlltlmtlntlotlptlqtlrtlstlttlutlv"
    "tlxtlytmatmbtmctmdtmetmftmgtmhtmitmjtmktmltmmtmntmotmqtmrtmstmttmutmvtmwtmytmztnatnbtnctndtngtnh"
    "tnitnktnltnmtnntnotnptnqtnrtnstnttnutnvtnwtnxtnytnztobtoctodtoftogtohtoitojtoktoltomtootoptoqtor"
    "tostoutovtowtoxtoytoztpatpctpetpftpgtpitpjtpktpltpmtpntpotpptpqtprtpttputpvtpwtpxtpytpztqbtqltqm"
    "tqntqotqptqqtqrtqttqutqwtratrbtrctrdtretrftrgtrhtritrjtrltrmtrntrotrptrqtrrtrstrttrutrvtrwtrxtry"
    "trztsatsbtsctsdtsetsgtshtsitsjtsktsltsmtsptsqtsrtsststtsutsvtswtsxtsytszttattbttcttdttettfttgtth"
    "ttittjttkttlttmttnttottpttqttrttstttttuttvttwttyttztuatubtuctudtuetuftugtuhtuitujtultumtuntuotup"
    "tuqtustuttuutuvtuxtuytuztvatvdtvetvktvltvmtvntvotvstvttvutvwtvxtvytwatwbtwctwdtwetwftwgtwhtwltwm"
    "twntwotwptwqtwrtwttwutwwtwxtwytxatxbtxctxetxgtxhtxitxjtxmtxntxotxqtxrtxstxttxutxxtxytyatyetyhtyi"
    "tyjtyltyntyptyrtystyttyutyvtyxtyytyztzatzhtzjtzltzmtzntzotzxuamuanuarubaubiublubrubuubyudaudeudg"
    "udiudjudludmuduuesufiugaugbugeughugnugougyuhauhnuisuivujiukaukgukhukiukkuklukpukquksukuukvukwuky"
    "ulaulbulculeulfuliulkullulmulnuluulwumaumbumcumdumgumiummumnumoumpumrumsumuunauneunguniunkunmunn"
    "unrunuunxunzuonupiupvuraurburcureurfurgurhuriurkurlurmurnurourpurrurturuurvurwurxuryurzusaushusi"
    "uskuspussusuutauteuthutputrutuuumuuruuuuveuvhuvluwauyauznuzsvaavaevafvagvahvaivajvalvamvanvaovap"
    "varvasvauvavvayvbbvbkvecvedvelvemveovepvervgrvgtvicvidvifvigvilvinvisvitvivvkavkjvkkvklvkmvknvko"
    "vkpvktvkuvkzvlpvlsvmavmbvmcvmdvmevmfvmgvmhvmivmjvmkvmlvmmvmpvmqvmrvmsvmuvmvvmwvmxvmyvmzvnkvnmvnp"
    "vorvotvravrovrsvrtvsivslvsvvtovumvunvutvwawaawabwacwadwaewafwagwahwaiwajwakwalwamwanwaowapwaqwar"
    "waswatwauwavwawwaxwaywazwbawbbwbewbfwbhwbiwbjwbkwblwbmwbpwbqwbrwbswbtwbvwbwwcawciwddwdgwdjwdkwdt"
    "wduwdyweawecwedwegwehweiwemwenweowepwerweswetweuwewwfgwgawgbwggwgiwgowguwgywhawhgwhkwhuwibwicwie"
    "wifwigwihwiiwijwikwilwimwinwirwiuwivwiywjawjiwkawkbwkdwklwkrwkuwkwwkywlawlcwlewlgwlhwliwlkwllwlm"
    "wlowlrwlswluwlvwlwwlxwlywmawmbwmcwmdwmewmgwmhwmiwmmwmnwmowmswmtwmwwmxwnbwncwndwnewngwniwnkwnmwnn"
    "wnownpwnuwnwwnywoawobwocwodwoewofwogwoiwokwomwonwooworwoswowwoywpcwrbwrgwrhwriwrkwrlwrmwrnwrowrp"
    "wrrwrswruwrvwrwwrxwrywrzwsawsgwsiwskwsrwsswsuwsvwtfwthwtiwtkwtmwtwwuawubwudwuhwulwumwunwurwutwuu"
    "wuvwuxwuywwawwbwwowwrwwwwxawxwwybwyiwymwynwyrwyyxaaxabxacxadxaexagxaixajxakxalxamxanxaoxapxaqxar"
    "xasxatxauxavxawxayxbbxbcxbdxbexbgxbixbjxbmxbnxboxbpxbrxbwxbyxcbxccxcexcgxchxclxcmxcnxcoxcrxctxcu"
    "xcvxcwxcyxdaxdcxdkxdmxdoxdqxdyxebxedxegxelxemxepxerxesxetxeuxfaxgaxgbxgdxgfxggxgixglxgmxgrxguxgw"
    "xhaxhcxhdxhexhmxhrxhtxhuxhvxibxiixilxinxirxisxivxiyxjbxjtxkaxkbxkcxkdxkexkfxkgxkixkjxkkxklxknxko"
    "xkpxkqxkrxksxktxkuxkvxkwxkxxkyxkzxlaxlbxlcxldxlexlgxlixlnxloxlpxlsxluxlyxmaxmbxmcxmdxmexmfxmgxmh"
    "xmjxmkxmlxmmxmnxmoxmpxmqxmrxmsxmtxmuxmvxmwxmxxmyxmzxnaxnbxngxnhxnixnjxnkxnmxnnxnoxnqxnrxnsxntxnu"
    "xnyxnzxocxodxogxoixokxomxonxooxopxorxowxpaxpbxpcxpdxpexpfxpgxphxpixpjxpkxplxpmxpnxpoxppxpqxprxps"
    "xptxpuxpvxpwxpxxpyxpzxqaxqtxraxrbxrdxrexrgxrixrmxrnxrrxrtxruxrwxsaxsbxscxsdxsexshxsixsjxslxsmxsn"
    "xsoxspxsqxsrxssxsuxsvxsyxtaxtbxtcxtdxtextgxthxtixtjxtlxtmxtnxtoxtpxtqxtrxtsxttxtuxtvxtwxtyxuaxub"
    "xudxugxujxulxumxunxuoxupxurxutxuuxvexvixvnxvoxvsxwaxwcxwdxwexwgxwjxwkxwlxwoxwrxwtxwwxxbxxkxxmxxr"
    "xxtxyaxybxyjxykxylxytxyyxzhxzmxzpyaayabyacyadyaeyafyagyahyaiyajyakyalyamyanyaoyapyaqyaryasyatyau"
    "yavyawyaxyayyazybaybbybeybhybiybjybkyblybmybnyboybxybyychyclycnycpydayddydeydgydkyeayecyeeyeiyej"
    "yelyeryesyetyeuyevyeyygaygiyglygmygpygrygsyguygwyhayhdyhlyhsyiayifyigyihyiiyijyikyilyimyinyipyiq"
    "yiryisyityiuyivyixyizykaykgykiykkyklykmyknykoykryktykuykyylaylbyleylgyliyllylmylnyloylryluylyymb"
    "ymcymdymeymgymhymiymkymlymmymnymoympymqymrymsymxymzynayndyneyngynkynlynnynoynqynsynuyobyogyoiyok"
    "yolyomyonyotyoxyoyypaypbypgyphypkypmypnypoyppypzyrayrbyreyrkyrlyrmyrnyroyrsyrwyryyscysdysgyslysm"
    "ysnysoyspysryssysyytaytlytpytwytyyuayubyucyudyueyufyugyuiyujyukyulyumyunyupyuqyuryutyuwyuxyuyyuz"
    "yvayvtywaywgywlywnywqywrywtywuywwyxayxgyxlyxmyxuyxyyyryyuyyzyzgyzkzaazabzaczadzaezafzagzahzaizaj"
    "zakzalzamzaozapzaqzarzaszatzauzavzawzaxzayzazzbazbczbezblzbtzbuzbwzcazcdzchzdjzeazegzehzenzgazgb"
    "zghzgmzgnzgrzhbzhdzhizhnzhwziazibzikzilzimzinziwzizzkazkbzkdzkgzkhzkkzknzkozkpzkrzktzkuzkvzkzzla"
    "zljzlmzlnzlqzmazmbzmczmdzmezmfzmgzmhzmizmjzmkzmlzmmzmnzmozmpzmqzmrzmszmtzmuzmvzmwzmxzmyzmzznaznd"
    "znezngznkznszoczohzomzoozoqzorzoszpazpbzpczpdzpezpfzpgzphzpizpjzpkzplzpmzpnzpozppzpqzprzpszptzpu"
    "zpvzpwzpxzpyzpzzqezrazrgzrnzrozrpzrszsazskzslzsmzsrzsuzteztgztlztmztnztpztqztszttztuztxztyzuazuh"
    "zumzunzuyzwazybzygzyjzynzypzzazzj";

// One row of the mapping from three letters to two. Several languages have two three-letter codes
// and so two rows, as `deu` and `ger` both give `de`. Going from two letters back to three is
// therefore ambiguous, and the first row found may be of either kind: `deu` is the terminology
// code, while `alb`, which comes before `sqi`, is the bibliographic one. The array size is written
// out, so it must match the rows: too many rows do not compile, and too few leave null pointers at
// the end that a text comparison would trip over.
struct ThreeLetterCode
{
    // The sort key of the table, different in each row, so a binary search finds at most one. The
    // order is that of plain lowercase letters, so a code written in capitals has to be lowered
    // before it is looked up, and a row out of place could be missed by such a search.
    const char* threeLetters; // a terminology or bibliographic code
    // The same value can appear in more than one row, and the rows are not ordered by it, so a
    // search on this member has to go through the table from the start. Both members point to
    // string literals, which live as long as the program and must not be freed. Compare them by
    // their text: `==` on two `const char*` compares addresses, not letters.
    const char* twoLetters;
};

// The three-letter codes of the languages with two letters, sorted by the three letters.
inline constexpr std::array<ThreeLetterCode, 204> THREE_LETTER_CODES = {{
    {"aar", "aa"},
    {"abk", "ab"},
    {"afr", "af"},
    {"aka", "ak"},
    {"alb", "sq"},
    {"amh", "am"},
    {"ara", "ar"},
    {"arg", "an"},
    {"arm", "hy"},
    {"asm", "as"},
    {"ava", "av"},
    {"ave", "ae"},
    {"aym", "ay"},
    {"aze", "az"},
    {"bak", "ba"},
    {"bam", "bm"},
    {"baq", "eu"},
    {"bel", "be"},
    {"ben", "bn"},
    {"bih", "bh"},
    {"bis", "bi"},
    {"bod", "bo"},
    {"bos", "bs"},
    {"bre", "br"},
    {"bul", "bg"},
    {"bur", "my"},
    {"cat", "ca"},
    {"ces", "cs"},
    {"cha", "ch"},
    {"che", "ce"},
    {"chi", "zh"},
    {"chu", "cu"},
    {"chv", "cv"},
    {"cor", "kw"},
    {"cos", "co"},
    {"cre", "cr"},
    {"cym", "cy"},
    {"cze", "cs"},
    {"dan", "da"},
    {"deu", "de"},
    {"div", "dv"},
    {"dut", "nl"},
    {"dzo", "dz"},
    {"ell", "el"},
    {"eng", "en"},
    {"epo", "eo"},
    {"est", "et"},
    {"eus", "eu"},
    {"ewe", "ee"},
    {"fao", "fo"},
    {"fas", "fa"},
    {"fij", "fj"},
    {"fin", "fi"},
    {"fra", "fr"},
    {"fre", "fr"},
    {"fry", "fy"},
    {"ful", "ff"},
    {"geo", "ka"},
    {"ger", "de"},
    {"gla", "gd"},
    {"gle", "ga"},
    {"glg", "gl"},
    {"glv", "gv"},
    {"gre", "el"},
    {"grn", "gn"},
    {"guj", "gu"},
    {"hat", "ht"},
    {"hau", "ha"},
    {"heb", "he"},
    {"her", "hz"},
    {"hin", "hi"},
    {"hmo", "ho"},
    {"hrv", "hr"},
    {"hun", "hu"},
    {"hye", "hy"},
    {"ibo", "ig"},
    {"ice", "is"},
    {"ido", "io"},
    {"iii", "ii"},
    {"iku", "iu"},
    {"ile", "ie"},
    {"ina", "ia"},
    {"ind", "id"},
    {"ipk", "ik"},
    {"isl", "is"},
    {"ita", "it"},
    {"jav", "jv"},
    {"jpn", "ja"},
    {"kal", "kl"},
    {"kan", "kn"},
    {"kas", "ks"},
    {"kat", "ka"},
    {"kau", "kr"},
    {"kaz", "kk"},
    {"khm", "km"},
    {"kik", "ki"},
    {"kin", "rw"},
    {"kir", "ky"},
    {"kom", "kv"},
    {"kon", "kg"},
    {"kor", "ko"},
    {"kua", "kj"},
    {"kur", "ku"},
    {"lao", "lo"},
    {"lat", "la"},
    {"lav", "lv"},
    {"lim", "li"},
    {"lin", "ln"},
    {"lit", "lt"},
    {"ltz", "lb"},
    {"lub", "lu"},
    {"lug", "lg"},
    {"mac", "mk"},
    {"mah", "mh"},
    {"mal", "ml"},
    {"mao", "mi"},
    {"mar", "mr"},
    {"may", "ms"},
    {"mkd", "mk"},
    {"mlg", "mg"},
    {"mlt", "mt"},
    {"mon", "mn"},
    {"mri", "mi"},
    {"msa", "ms"},
    {"mya", "my"},
    {"nau", "na"},
    {"nav", "nv"},
    {"nbl", "nr"},
    {"nde", "nd"},
    {"ndo", "ng"},
    {"nep", "ne"},
    {"nld", "nl"},
    {"nno", "nn"},
    {"nob", "nb"},
    {"nor", "no"},
    {"nya", "ny"},
    {"oci", "oc"},
    {"oji", "oj"},
    {"ori", "or"},
    {"orm", "om"},
    {"oss", "os"},
    {"pan", "pa"},
    {"per", "fa"},
    {"pli", "pi"},
    {"pol", "pl"},
    {"por", "pt"},
    {"pus", "ps"},
    {"que", "qu"},
    {"roh", "rm"},
    {"ron", "ro"},
    {"rum", "ro"},
    {"run", "rn"},
    {"rus", "ru"},
    {"sag", "sg"},
    {"san", "sa"},
    {"sin", "si"},
    {"slk", "sk"},
    {"slo", "sk"},
    {"slv", "sl"},
    {"sme", "se"},
    {"smo", "sm"},
    {"sna", "sn"},
    {"snd", "sd"},
    {"som", "so"},
    {"sot", "st"},
    {"spa", "es"},
    {"sqi", "sq"},
    {"srd", "sc"},
    {"srp", "sr"},
    {"ssw", "ss"},
    {"sun", "su"},
    {"swa", "sw"},
    {"swe", "sv"},
    {"tah", "ty"},
    {"tam", "ta"},
    {"tat", "tt"},
    {"tel", "te"},
    {"tgk", "tg"},
    {"tgl", "tl"},
    {"tha", "th"},
    {"tib", "bo"},
    {"tir", "ti"},
    {"ton", "to"},
    {"tsn", "tn"},
    {"tso", "ts"},
    {"tuk", "tk"},
    {"tur", "tr"},
    {"twi", "tw"},
    {"uig", "ug"},
    {"ukr", "uk"},
    {"urd", "ur"},
    {"uzb", "uz"},
    {"ven", "ve"},
    {"vie", "vi"},
    {"vol", "vo"},
    {"wel", "cy"},
    {"wln", "wa"},
    {"wol", "wo"},
    {"xho", "xh"},
    {"yid", "yi"},
    {"yor", "yo"},
    {"zha", "za"},
    {"zho", "zh"},
    {"zul", "zu"},
}};
