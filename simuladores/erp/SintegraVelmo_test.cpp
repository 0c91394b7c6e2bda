// The Convenio 57/95 file the stand-in writes from the maps and loose
// coupons handed over, through the system's own binding, read by the
// independent reader beside these tests.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseDemoVelmoTeste.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/RegistrosVelmoIntegracao.h"

namespace {

// Builds one printer day in memory, has the binding write the file for it, and checks the result
// in two ways: by slicing lines at fixed offsets, and by running a Python reader on the content
// and taking its exit status. The fixture's records point into its own vectors, so a test builds
// the day with Dia(), changes a member and then generates. Refusals are checked by error code and
// by the absence of a record; the reader itself is tested with a good file damaged in one place at
// a time.
constexpr char kSerie[] = "ZV2026ECF00000000001";

// Zero-fills on the left: N(500, 6) is "000500". The value must not be negative or have more than
// largura digits, since the unsigned subtraction would wrap and ask for an impossibly long string.
std::string N(long long valor, int largura) {
    std::string s = std::to_string(valor);
    return std::string(static_cast<size_t>(largura) - s.size(), '0') + s;
}
// Blank-fills on the right and cuts a longer text. Unlike the writer's X it does not pass the text
// through CTextoFiscal, so expected texts must be given as they appear in the file.
std::string X(const std::string& texto, size_t largura) {
    std::string s = texto;
    s.resize(largura, ' ');
    return s;
}

// Splits on CR LF only, so a lone line feed stays inside its line. Text after the last CR LF is
// dropped, which means a final line without its ending would not be returned.
std::vector<std::string> Linhas(const std::string& arquivo) {
    std::vector<std::string> linhas;
    for (size_t p = 0, q; (q = arquivo.find("\r\n", p)) != std::string::npos; p = q + 2)
        linhas.push_back(arquivo.substr(p, q - p));
    return linhas;
}

// Holds the whole input of a generation. The list points to the map, the map to the coupons and
// totalisers, and the coupons to the item vectors, so none of these members may be resized between
// Dia() and the call.
class SintegraVelmo : public BaseDemoVelmoTeste {
protected:
    void SetUp() override {
        BaseDemoVelmoTeste::SetUp();
        dia_ = *JanelaDatas::Atual().DiaCompacto(2026, 12, 16);
        Parametros();
    }
    // Starts from an empty record, so that a test looping over changed parameters gets the valid
    // ones back. First and last day are the same, giving a period of one day.
    void Parametros() {
        p_ = {};
        p_.DataInicial = p_.DataFinal = dia_;
        p_.CodigoFilial = 1;
        p_.CodigoEstrutura = 3;
        p_.CodigoNatureza = 3;
        p_.CodigoFinalidade = 1;
    }

    // One item: ERP product code, quantity and value (ten-thousandths),
    // tax situation and rate.
    static REG_VQ_CUPOM_ITEM_V03 Item(uint32_t numero, uint32_t produto, int64_t quantidade,
                                      int64_t valor, char situacao, int64_t aliquota,
                                      char tipo = 'P', uint8_t cancelado = 0) {
        REG_VQ_CUPOM_ITEM_V03 i{};
        i.NumeroItem = numero;
        i.PonteiroVelmoProdutoServico = produto;
        i.Valores[0] = quantidade;
        i.Valores[11] = valor;
        i.Impostos[0] = aliquota;
        i.SituacaoTributaria = static_cast<uint8_t>(situacao);
        i.TipoProdutoServico = static_cast<uint8_t>(tipo);
        i.Cancelado = cancelado;
        return i;
    }
    // Keeps a pointer to the caller's items, hence the reference: the vector must outlive the
    // coupon and keep its size. Posicao is always 100 above the COO, so a line numbered by the
    // wrong one of the two shows.
    REG_VQ_CUPOM_V03 Cupom(uint32_t coo, std::vector<REG_VQ_CUPOM_ITEM_V03>& itens,
                           uint8_t origem = 1, uint8_t cancelado = 0) const {
        REG_VQ_CUPOM_V03 c{};
        c.NumeroCOO = coo;
        c.Posicao = coo + 100;
        c.DataEmissao = c.DataMovimentacao = dia_;
        c.TipoOrigem = origem;
        c.Cancelado = cancelado;
        c.PonteiroVelmoECF = 1;
        c.QuantidadeItens = static_cast<uint32_t>(itens.size());
        c.Itens = itens.data();
        return c;
    }

    // A day of one printer: two coupons with a cancelled item, an exempt, a
    // substituted and a service item, a cancelled coupon and a hand-written
    // note inside the map; a loose coupon typed from a manual slip.
    void Dia() {
        // Item 3 is cancelled, so the live items of this coupon are 1, 2 and 4, worth 30,00, 5,00
        // and 2,00.
        cupom1_ = {Item(1, 1, 20000, 300000, 'T', 180000), Item(2, 7, 10000, 50000, 'T', 70000),
                   Item(3, 1, 10000, 40000, 'T', 180000, 'P', 1),
                   Item(4, 13, 10000, 20000, 'I', 0)};
        cupom2_ = {Item(1, 201, 10000, 500000, 'S', 50000, 'S'), Item(2, 19, 15000, 30000, 'F', 0)};
        cancelado_ = {Item(1, 1, 10000, 99900, 'T', 180000)};
        nota_ = {Item(1, 1, 10000, 88800, 'T', 180000)};
        // Coupon 13 is left out because it is cancelled, the last one because its COO is 0. The
        // writer looks at these two fields and not at the origin.
        cupons_ = {Cupom(11, cupom1_), Cupom(12, cupom2_), Cupom(13, cancelado_, 1, 1),
                   Cupom(0, nota_, 64)};
        // The totalisers must agree with the live items: 30,00 at 18 %, 5,00 at 7 % and the 50,00
        // service. A change to an item's value above needs the same change here.
        icms_[0] = {300000, 180000, 1, 6, {}};
        icms_[1] = {50000, 70000, 2, 6, {}};
        iss_[0] = {500000, 50000, 1, 13, {}};
        mapa_ = {};
        mapa_.PonteiroVelmoECF = 1;
        mapa_.DataMovimentacao = mapa_.DataEmissao = dia_;
        mapa_.CRO = 1;
        mapa_.CRZ = 7;
        mapa_.COOCupomInicial = 11;
        mapa_.COOCupomFinal = 13;
        mapa_.COOReducaoZ = 14;
        mapa_.Totais[3] = 20000;     // exempt
        mapa_.Totais[7] = 30000;     // substitution
        mapa_.Totais[9] = 10000;     // discounts
        mapa_.Totais[15] = 40000;    // cancellations
        // 30,00 + 5,00 + 50,00 + 2,00 + 3,00 of live items, plus 1,00 of discounts and 4,00 of
        // cancellations, is 95,00.
        mapa_.Totais[0] = 950000;    // gross sales: the 60A lines' sum
        mapa_.Totais[2] = 12345600;  // grand total
        mapa_.QuantidadeICMS = 2;
        mapa_.ICMS = icms_;
        mapa_.QuantidadeISSQN = 1;
        mapa_.ISSQN = iss_;
        mapa_.QuantidadeCupons = static_cast<uint32_t>(cupons_.size());
        mapa_.Cupons = cupons_.data();
        mapas_ = {};
        mapas_.Quantidade = 1;
        mapas_.Mapas = &mapa_;
        avulso_ = {Item(1, 1, 10000, 100000, 'T', 180000)};
        avulsos_v_ = {Cupom(0, avulso_, 8)};
        // Replaces the 100 given by Cupom(). With a COO of 0 the writer falls back on this
        // position to number the 61 line.
        avulsos_v_[0].Posicao = 77;
        avulsos_ = {};
        avulsos_.Quantidade = 1;
        avulsos_.Cupons = avulsos_v_.data();
    }

    // False means either a refused generation, with the reason in erro_, or a file that could not
    // be read back from the path returned in nome.
    bool Gera(std::string* arquivo) {
        std::string nome;
        if (!conexao_.GeraArquivoConvenio5795(&erro_, &p_, &mapas_, &avulsos_, &nome)) return false;
        return sistemaarquivos::LeArquivoInteiro(nome, arquivo);
    }
    // The reader's exit status on a file's content.
    int Leitor(const std::string& conteudo) {
        const std::string arquivo = pasta_.Arquivo("lido.txt");
        EXPECT_TRUE(gravacao::Grava(arquivo, conteudo));
        const std::string comando = "python3 '" VB_SINTEGRA_LEITOR "' '" + arquivo + "' > '" +
                                    pasta_.Arquivo("saida") + "' 2>&1";
        const int r = std::system(comando.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }

    uint16_t dia_ = 0;
    REG_VQ_PARAMETROS_CONVENIO_5795 p_{};
    std::vector<REG_VQ_CUPOM_ITEM_V03> cupom1_, cupom2_, cancelado_, nota_, avulso_;
    std::vector<REG_VQ_CUPOM_V03> cupons_, avulsos_v_;
    REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03 icms_[2]{}, iss_[1]{};
    REG_VQQH_MAPA_RESUMO_V03 mapa_{};
    REG_VQQH_LISTA_MAPA_RESUMO_V03 mapas_{};
    REG_VQ_LISTA_CUPOM_V03 avulsos_{};
};

TEST_F(SintegraVelmo, ADayOfOnePrinterGivesTheRegistersOfThePublicLayout) {
    // Checked first so that a missing interpreter is reported as such and not as a reader that
    // refused the file.
    if (std::system("python3 -c 'import sys' >/dev/null 2>&1") != 0)
        GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    Abre();
    Dia();
    std::string arquivo;
    ASSERT_TRUE(Gera(&arquivo)) << erro_.GetMensagemErro();
    EXPECT_EQ(Leitor(arquivo), 0) << arquivo;
    const auto linhas = Linhas(arquivo);
    // The checks below index the lines directly, up to linhas[2].
    ASSERT_GE(linhas.size(), 4u);
    for (const auto& l : linhas) EXPECT_EQ(l.size(), 126u) << l;
    EXPECT_EQ(linhas[0].substr(0, 30), "1011222333000181110042490114  ");
    // The fields before offset 107 take 2 + 14 + 14 + 35 + 30 + 2 + 10 characters. What is left is
    // the first day, the last day and the codes 3, 3 and 1.
    EXPECT_EQ(linhas[0].substr(107), "2026121620261216331");
    const std::string cabeca = "20261216" + X(kSerie, 20);
    // The Z's own COO ends the day.
    EXPECT_EQ(linhas[2], "60M" + cabeca + "0012D000011000014000007001" + N(9500, 16) +
                             N(123456, 16) + X("", 37));
    std::vector<std::string> a;
    // Type, day and serial number take 3 + 8 + 20 characters, so each 60 line of the printer has
    // its own fields from offset 31. Here they are 4 of situation and 12 of cents.
    for (const auto& l : linhas)
        if (l.rfind("60A", 0) == 0) a.push_back(l.substr(31, 16));
    // The order is that of the writer's map, by text, with digits before letters. There is no "N"
    // line because that totaliser is zero.
    EXPECT_EQ(a, (std::vector<std::string>{
                     "0700000000000500", "1800000000003000", "CANC000000000400", "DESC000000000100",
                     "F   000000000300", "I   000000000200", "ISS 000000005000"}));
    // Live items of the printed coupons only: not the cancelled item, the
    // cancelled coupon or the hand-written note.
    std::vector<std::string> i;
    for (const auto& l : linhas)
        if (l.rfind("60I", 0) == 0) i.push_back(l);
    ASSERT_EQ(i.size(), 5u);
    // Quantity 2,000 at 15,00 gives a base of 30,00, and 18 % of it is 5,40 of ICMS.
    EXPECT_EQ(i[0], "60I" + cabeca + "2D000011001" + X("P0001", 14) + N(2000, 13) + N(1500, 13) +
                        N(3000, 12) + "1800" + N(540, 12) + X("", 16));
    // Lines are sorted by COO and item number: three live items of coupon 11 come first, so index
    // 3 is the first item of coupon 12.
    EXPECT_EQ(i[3].substr(31, 11), "2D000012001");
    EXPECT_EQ(i[3].substr(42, 14), X("S1001", 14));
    EXPECT_EQ(i[3].substr(94, 4), "ISS ");
    // The loose coupon: a consumer's invoice numbered by its position.
    std::string sessenta_e_um;
    for (const auto& l : linhas)
        if (l.rfind("61", 0) == 0) sessenta_e_um = l;
    // 10,00 at 18 % gives 1,80 of ICMS; the two zero fields are the exempt and other values.
    EXPECT_EQ(sessenta_e_um, "61" + X("", 28) + "2026121602D    000077000077" + N(1000, 13) +
                                 N(1000, 13) + N(180, 12) + N(0, 13) + N(0, 13) + "1800 ");
    // 10, 11, 60M, 7 60A, 5 60D, 5 60I, 5 60R, one 61, 5 75 and the 90.
    EXPECT_EQ(linhas.back(), X("9011222333000181110042490114  60" + N(23, 8) + "61" + N(1, 8) +
                                   "75" + N(5, 8) + "99" + N(32, 8),
                               125) +
                                 "1");
}

// The coupon the printer printed for a manual invoice (origin 64, with its
// COO) is in the Z, so its items are in its day's 60I and 60D.
TEST_F(SintegraVelmo, TheCouponPrintedForAManualInvoiceIsInItsDaysItems) {
    Abre();
    Dia();
    // Giving the note a COO is the only change; the map's totalisers still leave out its 8,88.
    cupons_[3].NumeroCOO = 10;
    std::string arquivo;
    ASSERT_TRUE(Gera(&arquivo)) << erro_.GetMensagemErro();
    std::string item, diario;
    for (const auto& l : Linhas(arquivo)) {
        if (l.rfind("60I", 0) == 0 && l.substr(31, 11) == "2D000010001") item = l;
        // A product has one 60D line per situation or rate, so both must match to find the right
        // sum.
        if (l.rfind("60D", 0) == 0 && l.substr(31, 14) == X("P0001", 14) &&
            l.substr(90, 4) == "1800")
            diario = l;
    }
    ASSERT_FALSE(item.empty()) << arquivo;
    // Offset 82 is the base of the 60I line, here the item's full value because it is taxed.
    EXPECT_EQ(item.substr(82, 12), N(888, 12));
    // Its 8,88 beside the 30,00 of coupon 11's first item.
    ASSERT_FALSE(diario.empty()) << arquivo;
    EXPECT_EQ(diario.substr(58, 16), N(3888, 16));
}

// A file the stand-in cannot write truly is refused and leaves no record.
TEST_F(SintegraVelmo, AFileThatCannotBeWrittenTrulyIsRefused) {
    Abre();
    // Each change trips a different check of the writer. The product is changed on a live item of
    // a printed coupon, since cancelled items are skipped before their product is looked up.
    const struct {
        const char* nome;
        std::function<void()> muda;
        uint32_t codigo;
    } casos[] = {
        {"another company's branch", [this] { p_.CodigoFilial = 99; }, 91003},
        {"a product the ERP does not hold",
         [this] { cupom1_[0].PonteiroVelmoProdutoServico = 9999; }, 91005},
        {"a printer the ERP does not hold", [this] { mapa_.PonteiroVelmoECF = 9; }, 91006},
        {"a two-digit structure code", [this] { p_.CodigoEstrutura = 12; }, 91009},
        {"no first day", [this] { p_.DataInicial = 0; }, 91015},
    };
    for (const auto& c : casos) {
        // Both records are rebuilt before each change, so that one case's fault cannot cause the
        // next one's refusal.
        Parametros();
        Dia();
        c.muda();
        std::string nome;
        EXPECT_FALSE(conexao_.GeraArquivoConvenio5795(&erro_, &p_, &mapas_, &avulsos_, &nome))
            << c.nome;
        EXPECT_EQ(erro_.GetCodigoErro(), c.codigo) << c.nome;
        EXPECT_TRUE(nome.empty()) << c.nome;
        EXPECT_EQ(Consulta("SELECT COUNT(*) FROM arquivos_gerados"), "0") << c.nome;
    }
}

// The Menu Fiscal's signed file ends with its EAD line: the reader takes it
// as the signature, outside the registers and the 90 counts.
TEST_F(SintegraVelmo, TheReaderReadsTheSignedFile) {
    if (std::system("python3 -c 'import sys' >/dev/null 2>&1") != 0)
        GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    Abre();
    Dia();
    std::string arquivo;
    ASSERT_TRUE(Gera(&arquivo)) << erro_.GetMensagemErro();
    std::string hexadecimal;
    for (int i = 0; i < 256; ++i) hexadecimal += "0123456789abcdef"[i % 16];
    // The good file is accepted with the line appended after its 90, so the counts there are not
    // raised for it.
    EXPECT_EQ(Leitor(arquivo + "EAD" + hexadecimal + "\r\n"), 0);
    std::string saida;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(pasta_.Arquivo("saida"), &saida));
    EXPECT_EQ(saida, "");
}

// The reader refuses each damage a writer could do.
TEST_F(SintegraVelmo, TheReaderRefusesADamagedFile) {
    if (std::system("python3 -c 'import sys' >/dev/null 2>&1") != 0)
        GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    Abre();
    Dia();
    std::string bom;
    ASSERT_TRUE(Gera(&bom)) << erro_.GetMensagemErro();
    ASSERT_EQ(Leitor(bom), 0);
    // Position of the first line that starts with the given text. The text must exist and not be
    // on the file's first line, because the search needs the CR LF before it.
    const auto linha = [&bom](const char* inicio) {
        return bom.find(std::string("\r\n") + inicio) + 2;
    };
    // Each function gets its own copy of the good file, while linha() searches the untouched one,
    // so its offsets hold only up to the first change. Offset 46 of a 60A is the last digit of its
    // cents: 5,00 becomes 5,01. Offset 54 of a 60D falls in its quantity.
    const struct {
        const char* nome;
        std::function<std::string(std::string)> dano;
    } casos[] = {
        {"a short line", [&](std::string s) { return s.erase(linha("11") + 40, 1); }},
        {"a line feed inside a field",
         [&](std::string s) { return s.replace(linha("11") + 3, 1, "\n"); }},
        {"a byte Windows-1252 leaves undefined",
         [&](std::string s) { return s.replace(linha("11") + 3, 1, "\x81"); }},
        {"a 60A off by a cent",
         [&](std::string s) { return s.replace(linha("60A") + 46, 1, "1"); }},
        {"the 90 total off by one",
         [&](std::string s) {
             // Searching from the end reaches the total in the 90 line; offset 9 is the last of
             // its eight digits.
             const size_t p = s.rfind("99000000");
             return s.replace(p + 9, 1, "8");
         }},
        {"a 60I moved after the 60R",
         [&](std::string s) {
             // 128 is the 126 characters and their CR LF. The line goes back in just before the
             // 61, which follows the last 60R.
             const size_t p = linha("60I");
             const std::string l = s.substr(p, 128);
             s.erase(p, 128);
             return s.insert(s.find("\r\n61") + 2, l);
         }},
        {"a 60D that is not its 60I",
         [&](std::string s) { return s.replace(linha("60D") + 54, 1, "9"); }},
        {"an EAD of letters beyond hexadecimal",
         [&](std::string s) { return s + "EAD" + std::string(256, 'g') + "\r\n"; }},
        {"a short EAD", [&](std::string s) { return s + "EAD" + std::string(255, 'a') + "\r\n"; }},
        {"an EAD before the 90",
         [&](std::string s) {
             return s.insert(linha("90"), "EAD" + std::string(256, 'a') + "\r\n");
         }},
        {"two EAD lines",
         [&](std::string s) {
             const std::string ead = "EAD" + std::string(256, 'a') + "\r\n";
             return s + ead + ead;
         }},
    };
    for (const auto& c : casos) {
        // Python also exits with 1 on an uncaught exception, so this status alone does not prove a
        // refusal; the message checked below does.
        EXPECT_EQ(Leitor(c.dano(bom)), 1) << c.nome;
        // A fault named, not a reader that broke on the damage.
        std::string saida;
        ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(pasta_.Arquivo("saida"), &saida));
        EXPECT_EQ(saida.rfind("sintegra_leitor: ", 0), 0u) << c.nome << ": " << saida;
    }
}

}  // namespace
