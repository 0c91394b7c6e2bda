// CQHAcessoLocal: the operations with logic of their own.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/servidor/FabricaCheck.h"
#include "vbnucleo/servidor/Servidor.h"

namespace {

// The int32_t step keeps the sign: 0x80004001 becomes -2147467263 even where long has 64 bits, so
// it can equal a failing status. Converted directly, it would be the positive 2147500033.
constexpr long kNaoImplementado = static_cast<int32_t>(0x80004001u);

// Company and user reads answered by the test, so the start-up exchange that
// this back end builds from them can be checked on its own.
class CQHAcessoLocalCadastro : public CQHAcessoLocal {
public:
    // Follows the back end's convention: 1 for success, and a failure goes through Falha with the
    // ERP object's code. The output is written on success alone, so a failing case leaves it as it
    // was.
    int LeEmpresa(CQHDadosEmpresa* saida, CQHDadosErro* erro) override {
        erro->Limpar();
        if (falhaEmpresa != 0) return Falha(erro, falhaEmpresa, EServidorAcesso::Velmo);
        *saida = empresa;
        return 1;
    }
    int LeUsuario(uint32_t numero, CQHDadosUsuario* saida, CQHDadosErro* erro) override {
        erro->Limpar();
        usuarioLido = numero;
        if (falhaUsuario != 0) return Falha(erro, falhaUsuario, EServidorAcesso::Velmo);
        *saida = usuario;
        return 1;
    }

    CQHDadosEmpresa empresa;
    CQHDadosUsuario usuario;
    long falhaEmpresa = 0;
    long falhaUsuario = 0;
    uint32_t usuarioLido = 0;
};

// Fills the record with 0x5A so that a byte nobody wrote can be told from one set to zero. The
// session number and the enter flag then get known values: 77 has to survive the exchange, while 0
// has to turn into 1.
CQHDadosInicializacaoOut SaidaPreenchida() {
    CQHDadosInicializacaoOut saida;
    std::memset(&saida.GetDados(), 0x5A, sizeof(saida.GetDados()));
    saida.SetNumeroSessao(77);
    saida.SetTestarEnter(0);
    return saida;
}

TEST(CQHAcessoLocal, StartUpExchangeIsBuiltFromCompanyAndUser) {
    struct Caso {
        size_t razao;
        size_t apelido;
        size_t razaoEsperada;
        size_t apelidoEsperado;
    };
    // The answer's texts hold 149 and 17 characters, with the terminator at those indexes. The
    // first two cases fit, the second exactly; 150/18 and 200/40 have to come out cut to 149 and
    // 17.
    const Caso casos[] = {
        {10, 5, 10, 5}, {149, 17, 149, 17}, {150, 18, 149, 17}, {200, 40, 149, 17}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.razao);
        CQHAcessoLocalCadastro local;
        local.empresa.SetRazaoSocial(std::string(caso.razao, 'R'));
        local.empresa.SetVersaoVelmo(812);
        local.empresa.SetPossuiVelmoECF(1);
        local.empresa.SetPossuiVelmoManuvel(2);
        local.empresa.SetPossuiNFeZV(3);
        // The record's own setters stop at its field; fill the field whole.
        std::memset(local.empresa.GetDados().RazaoSocial, 'R',
                    std::min(caso.razao, sizeof(local.empresa.GetDados().RazaoSocial)));
        local.usuario.SetApelido(std::string(caso.apelido, 'A'));
        std::memset(local.usuario.GetDados().Apelido, 'A',
                    std::min(caso.apelido, sizeof(local.usuario.GetDados().Apelido)));
        local.usuario.SetUsuarioSupervisor(1);
        CQHDadosInicializacaoIn entrada;
        entrada.SetPonteiroUsuario(42);
        CQHDadosInicializacaoOut saida = SaidaPreenchida();
        CQHDadosErro erro;

        // Called on the back end itself, success is 1; the facade used further down answers 0 for
        // success.
        ASSERT_EQ(local.GetRazaoSocial(&entrada, &saida, &erro), 1);
        EXPECT_EQ(local.usuarioLido, 42u);
        const auto& d = saida.GetDados();
        EXPECT_EQ(saida.GetRazaoSocial(), std::string(caso.razaoEsperada, 'R'));
        EXPECT_EQ(d.RazaoSocial[149], 0);
        EXPECT_EQ(saida.GetNomeUsuario(), std::string(caso.apelidoEsperado, 'A'));
        EXPECT_EQ(d.NomeUsuario[17], 0);
        EXPECT_EQ(saida.GetVersaoAtual(), 812);
        EXPECT_EQ(saida.GetSupervisor(), 1);
        EXPECT_EQ(saida.GetTestarEnter(), 1);
        EXPECT_EQ(d.TiposRevevuvo.PossuiVelmoECF, 1);
        EXPECT_EQ(d.TiposRevevuvo.PossuiVelmoManuvel, 2);
        EXPECT_EQ(d.TiposRevevuvo.PossuiNFeZV, 3);
        // The record was filled with 0x5A beforehand, so a zero here shows that the exchange
        // writes this flag too.
        EXPECT_EQ(d.TiposRevevuvo.PossuiVelmoContabil, 0);
        // Fields it does not name keep what the caller put there.
        EXPECT_EQ(saida.GetNumeroSessao(), 77);
        EXPECT_EQ(d.Reservado232[0], 0x5A);
    }
}

// Both reads have to succeed before the answer is written. The second pass fails the user read
// alone, with a good company read, so a half-filled answer would show up in the byte comparison.
TEST(CQHAcessoLocal, StartUpExchangeLeavesTheAnswerUntouchedWhenAReadFails) {
    for (bool falhaEmpresa : {true, false}) {
        SCOPED_TRACE(falhaEmpresa);
        CQHAcessoLocalCadastro local;
        (falhaEmpresa ? local.falhaEmpresa : local.falhaUsuario) = -0x7FFBC16B;
        CQHDadosInicializacaoIn entrada;
        CQHDadosInicializacaoOut saida = SaidaPreenchida();
        const CQHDadosInicializacaoOut antes = saida;
        CQHDadosErro erro;
        EXPECT_EQ(local.GetRazaoSocial(&entrada, &saida, &erro), 0);
        EXPECT_EQ(erro.GetHr(), -0x7FFBC16B);
        EXPECT_EQ(erro.GetCodigoServidor(), 1152u);
        EXPECT_EQ(std::memcmp(&saida.GetDados(), &antes.GetDados(), sizeof(antes.GetDados())), 0);
    }
}

class CQHAcessoLocalPropriasTest : public AcessoLocalTeste {
protected:
    // The check is registered through a static call and would outlive the test; emptying it keeps
    // one test's lines out of the next.
    void TearDown() override {
        CFabricaCheck::Registra({});
        AcessoLocalTeste::TearDown();
    }

    static const _REG_QH_FILTRO_CHECKPS& FiltroCheck() {
        // Raw bytes, seven leading ones and then zeros, in aligned static storage so that the
        // returned reference stays valid after the call.
        alignas(16) static unsigned char bytes[64] = {1, 1, 1, 1, 1, 1, 1};
        return *reinterpret_cast<const _REG_QH_FILTRO_CHECKPS*>(bytes);
    }
    // A check that answers the given lines, kinds cycling 0 to 3.
    static void RegistraCheck(std::vector<std::string> linhas, long status = 0) {
        // The lambda runs later, when ExecutaCheck is called, so it captures the lines and the
        // status by value; references to the parameters would dangle by then.
        CFabricaCheck::Registra([linhas, status](const CFabricaCheck::Pedido&,
                                                 const _REG_QH_FILTRO_CHECKPS&,
                                                 _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens) {
            CServidor::AlocaLista(mensagens, static_cast<uint32_t>(linhas.size()));
            for (size_t i = 0; i < linhas.size(); ++i) {
                CQHDadosTipoMensagem mensagem;
                mensagem.SetTipoMensagem(static_cast<uint8_t>(i % 4));
                mensagem.SetMensagem(linhas[i]);
                mensagem.CopiarPara(&mensagens->Lista[i]);
            }
            // Returned after the list is filled, so a check can fail and still hand back lines;
            // the failing case below depends on that.
            return status;
        });
    }
};

// The start-up exchange on the real base reports the ERP master-data
// object's failure as it came.
TEST_F(CQHAcessoLocalPropriasTest, StartUpExchangeOnABaseWithoutCompanyReportsTheRead) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosInicializacaoIn entrada;
    entrada.SetPonteiroUsuario(1);
    CQHDadosInicializacaoOut saida = SaidaPreenchida();
    const CQHDadosInicializacaoOut antes = saida;
    // The facade passes the read's negative status on, where the back end's own methods answer 0
    // for a failure.
    const long status = fachada.GetRazaoSocial(&entrada, &saida);
    ASSERT_LT(status, 0);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1152u);
    EXPECT_EQ(std::memcmp(&saida.GetDados(), &antes.GetDados(), sizeof(antes.GetDados())), 0);
}

TEST_F(CQHAcessoLocalPropriasTest, CheckKeepsTheOrderCountAndTextsOfItsLines) {
    std::vector<std::string> linhas;
    for (int i = 0; i < 12; ++i) linhas.push_back("linha " + std::to_string(i));
    linhas[5].clear();
    CQHBufferDados& fachada = Fachada();
    RegistraCheck(linhas);
    T_Lista<CQHDadosTipoMensagem> mensagens;
    // A leftover entry: a count of 12 below, and not 13, shows that the list is emptied first.
    mensagens.Adiciona(CQHDadosTipoMensagem());
    ASSERT_EQ(fachada.ExecutaCheck(FiltroCheck(), &mensagens), 0);
    ASSERT_EQ(mensagens.GetQuantidade(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(mensagens.GetRef(i).GetMensagem(), linhas[i]);
        EXPECT_EQ(mensagens.GetRef(i).GetTipoMensagem(), i % 4);
        // The text is readable through GetMensagem while the raw pointer is null and its size 0,
        // so the record does not hold on to memory of the server's list.
        EXPECT_EQ(mensagens.GetRef(i).GetDados().Mensagem, nullptr);
        EXPECT_EQ(mensagens.GetRef(i).GetDados().TamanhoMensagem, 0u);
    }
}

TEST_F(CQHAcessoLocalPropriasTest, CheckWithoutLinesOrFailingAnswersAnEmptyList) {
    CQHBufferDados& fachada = Fachada();
    T_Lista<CQHDadosTipoMensagem> mensagens;

    // No check registered: the master's own answer.
    CFabricaCheck::Registra({});
    mensagens.Adiciona(CQHDadosTipoMensagem());
    EXPECT_EQ(fachada.ExecutaCheck(FiltroCheck(), &mensagens), kNaoImplementado);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1151u);
    EXPECT_EQ(mensagens.GetQuantidade(), 0);

    RegistraCheck({});
    mensagens.Adiciona(CQHDadosTipoMensagem());
    EXPECT_EQ(fachada.ExecutaCheck(FiltroCheck(), &mensagens), 0);
    EXPECT_EQ(mensagens.GetQuantidade(), 0);

    // The check fails with one line already in its list: the status reaches the caller, the line
    // does not.
    RegistraCheck({"meia"}, E_FAIL);
    EXPECT_EQ(fachada.ExecutaCheck(FiltroCheck(), &mensagens), E_FAIL);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1151u);
    EXPECT_EQ(mensagens.GetQuantidade(), 0);
}

// The local back end brings the data-file check with it.
TEST_F(CQHAcessoLocalPropriasTest, LocalBackEndRunsTheDataFileCheck) {
    CQHBufferDados& fachada = Fachada();
    _REG_QH_FILTRO_CHECKPS filtro{};
    filtro.Replicado = 1;
    T_Lista<CQHDadosTipoMensagem> mensagens;
    ASSERT_EQ(fachada.ExecutaCheck(filtro, &mensagens), 0);
    ASSERT_EQ(mensagens.GetQuantidade(), 2);
    // The text is 8-bit: \xE7 and \xE3 are the single Latin-1 bytes of ç and ã, not UTF-8. The
    // second of the two lines closes the section.
    EXPECT_EQ(mensagens.GetRef(1).GetMensagem(), "Fim se\xE7\xE3o REPLICADO.\n");
}

TEST_F(CQHAcessoLocalPropriasTest, NewCouponGoesOutAtPositionZeroWhateverItsDate) {
    CQHBufferDados& fachada = Fachada();
    CQHDadosCupom cupom = Cupom(600);
    // The coupon has to carry a date, or position 0 would prove nothing about dated coupons.
    ASSERT_NE(cupom.GetDataEmissao(), 0u);
    ASSERT_EQ(fachada.GravaCupomFiscal(&cupom), 0);
    EXPECT_EQ(cupom.GetPosicao(), 0u);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, true)), 1u);

    // A stored coupon is rewritten at its own position.
    cupom.SetPosicao(1);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoCancelado);
    ASSERT_EQ(fachada.GravaCupomFiscal(&cupom), 0);
    // Still one record after two writes: position 1 made the second write replace the first,
    // whereas position 0 stores a new coupon.
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, true)), 1u);
    EXPECT_EQ(Cabecalho(1, kDia, true).Situacao, CQHDadosCupom::kSituacaoCancelado);
}

}  // namespace
