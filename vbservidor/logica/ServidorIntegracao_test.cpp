// The integration object's start and its integration records.
#include "vbservidor/logica/ServidorIntegracao.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

using T = CServidorIntegracaoTeste;

// The day inside the key decides the month file: a coupon of 20261210 has its integration record
// in the file of 202612.
uint64_t ChaveCupom(uint32_t dia, uint32_t posicao) {
    return CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 514, dia, posicao);
}

class CServidorIntegracaoRegistros : public IntegracaoTeste {
protected:
    // Counts 32-byte slots and takes off the header, so a 64-byte file holds one record. The file
    // must have at least its header, as the subtraction is unsigned.
    uint64_t Quantidade(uint32_t mes) {
        const std::string arquivo = Dados("QHITG" + std::to_string(mes) + ".DAT");
        if (!std::filesystem::exists(arquivo)) return 0;
        return std::filesystem::file_size(arquivo) / 32 - 1;
    }
};

// The low 14 bits hold a constant, the next 30 the position and the month lies above them. 201507
// needs 18 bits, so the whole key takes 62.
TEST_F(CServidorIntegracaoRegistros, KeyFollowsTheMonthFormula) {
    EXPECT_EQ(CServidorIntegracao::ChaveIntegracao(201507, 1),
              (((201507ull << 30) | 1) << 14) | 0x2031);
}

TEST_F(CServidorIntegracaoRegistros, SameDocumentTwiceFindsTheFirstRecord) {
    auto s = Integracao();
    uint64_t chave1 = 0, chave2 = 0;
    REG_QH_INTEGRACAO_VELMO reg1{}, reg2{};
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20261210, 4), '7', &chave1, &reg1), 0);
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20261210, 4), '7', &chave2, &reg2), 0);
    EXPECT_EQ(chave1, chave2);
    EXPECT_EQ(chave1, CServidorIntegracao::ChaveIntegracao(202612, 1));
    EXPECT_EQ(reg1.PosicaoVelmo, 1u) << "the header is index 0";
    EXPECT_EQ(reg1.MesAnoVelmo, 2148) << "1824 + 26 * 12 + 12";
    // Four days after the coupon's own date, which shows that the record keeps the day of
    // integration and not that of the document.
    EXPECT_EQ(reg1.DataIntegracao, 20261214u);
    EXPECT_EQ(Quantidade(202612), 1u);
    // Another operation on the same document is another record.
    ASSERT_EQ(T::Gera(*s, 1, ChaveCupom(20261210, 4), '7', &chave2, &reg2), 0);
    EXPECT_EQ(reg2.PosicaoVelmo, 2u);
}

TEST_F(CServidorIntegracaoRegistros, LastDecemberDocumentIsSearchedUpToThisMonth) {
    auto s = Integracao();
    // A record of that coupon sits in the March file (written there by hand).
    REG_QH_INTEGRACAO_VELMO marco{};
    marco.ChaveCompostaECF = ChaveCupom(20251231, 9);
    // The position must agree with the slot: the record is written right behind one blank 32-byte
    // header, which makes it index 1.
    marco.PosicaoVelmo = 1;
    marco.OperacaoVelmo = '7';
    marco.OperacaoIntegracaoECF = 3;
    std::string bytes(32, '\0');
    bytes.append(reinterpret_cast<const char*>(&marco), sizeof marco);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Gera opens the file.
    std::ofstream(Dados("QHITG202603.DAT"), std::ios::binary) << bytes;

    uint64_t chave = 0;
    REG_QH_INTEGRACAO_VELMO reg{};
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20251231, 9), '7', &chave, &reg), 0);
    // The key returned names March, the month where the record was found, not the month of the
    // document.
    EXPECT_EQ(chave, CServidorIntegracao::ChaveIntegracao(202603, 1));
    EXPECT_EQ(Quantidade(202512), 0u);
    // Absent everywhere: appended to the December file of the document.
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20251231, 10), '7', &chave, &reg), 0);
    EXPECT_EQ(chave, CServidorIntegracao::ChaveIntegracao(202512, 1));
    EXPECT_EQ(reg.MesAnoVelmo, 2136);
}

// Voiding marks the record in place: it can still be read, it keeps slot 1, and so the replacement
// gets position 2.
TEST_F(CServidorIntegracaoRegistros, VoidRecordIsSkippedAndANewOneAppended) {
    auto s = Integracao();
    uint64_t chave = 0;
    REG_QH_INTEGRACAO_VELMO reg{};
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20261201, 1), '7', &chave, &reg), 0);
    ASSERT_EQ(T::Exclui(*s, chave), 0);
    REG_QH_INTEGRACAO_VELMO lido{};
    ASSERT_EQ(T::Le(*s, chave, &lido), 0);
    EXPECT_EQ(lido.Excluido, 1) << "read as stored";
    uint64_t nova = 0;
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20261201, 1), '7', &nova, &reg), 0);
    EXPECT_NE(nova, chave);
    EXPECT_EQ(reg.PosicaoVelmo, 2u);
}

TEST_F(CServidorIntegracaoRegistros, WrongKeysAreRefused) {
    auto s = Integracao();
    REG_QH_INTEGRACAO_VELMO reg{};
    // A coupon key is well formed but of another type, and both calls must refuse it by type
    // before looking for a record.
    EXPECT_EQ(T::Le(*s, ChaveCupom(20261201, 1), &reg), QH_E_TIPO_CHAVE);
    EXPECT_EQ(T::Exclui(*s, ChaveCupom(20261201, 1)), QH_E_TIPO_CHAVE);
    uint64_t chave = 0;
    // Puts one record in the December file, so that the read of position 5 below fails for the
    // position and not for want of a file.
    ASSERT_EQ(T::Gera(*s, 3, ChaveCupom(20261201, 1), '7', &chave, &reg), 0);
    // The cast through int32_t keeps the code negative where long has 64 bits; widened straight
    // from unsigned it would be positive.
    EXPECT_EQ(T::Le(*s, CServidorIntegracao::ChaveIntegracao(202612, 5), &reg),
              static_cast<long>(static_cast<int32_t>(0x80043E95u)));
    // A month the ERP's window cannot hold is an error, never folded.
    const uint64_t antiga = CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, 518, 185001, 1);
    EXPECT_EQ(T::Gera(*s, 3, antiga, '7', &chave, &reg), E_INVALIDARG);
    // chave held a good key from the call above, so this proves that a refusal clears the output.
    EXPECT_EQ(chave, 0u);
}

// Writes through the server object and reads through the facade, so both must agree on the key and
// on the record's fields.
TEST_F(CServidorIntegracaoRegistros, PublicReadAnswersTheInterfaceTwin) {
    auto s = Integracao();
    uint64_t chave = 0;
    REG_QH_INTEGRACAO_VELMO reg{};
    ASSERT_EQ(T::Gera(*s, 2, ChaveCupom(20261205, 3), '8', &chave, &reg), 0);
    CQHDadosIntegracaoVelmo lido;
    ASSERT_GE(fachada_.LeRegistroIntegracao(chave, &lido), 0);
    EXPECT_EQ(lido.GetChaveCompostaECF(), ChaveCupom(20261205, 3));
    EXPECT_EQ(lido.GetOperacaoVelmo(), '8');
    EXPECT_EQ(lido.GetOperacaoIntegracaoECF(), 2);
    EXPECT_EQ(lido.GetPosicaoVelmo(), 1u);
}

struct CasoInicio {
    const char* nome;
    bool semBiblioteca;
    const char* empresa;
    // Compared with a long, hence the int32_t casts in the table of cases, which keep the codes
    // negative.
    long esperado;
};

class CServidorIntegracaoInicio : public IntegracaoTeste,
                                  public ::testing::WithParamInterface<CasoInicio> {};

// Without an ERP session the object stays not initialised, also when the
// library refuses the session without saying why.
TEST_P(CServidorIntegracaoInicio, NoSessionNoObject) {
    const CasoInicio& caso = GetParam();
    if (caso.semBiblioteca) {
        // Points the library's path at a folder that was not created, so loading fails before any
        // session is tried.
        Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "Path",
                             pasta_.Arquivo("nada") + "/");
    }
    // OUTRA is registered with a data folder of its own, so the refusal in that case comes from
    // the session and not from an unknown company.
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\OUTRA", "QH",
                         pasta_.Arquivo("dados"));
    CServidorIntegracao s;
    s.SetBaseLocal(false);
    EXPECT_EQ(s.Inicializa(caso.empresa, 1, 1), caso.esperado);
    EXPECT_FALSE(s.EstaInicializado());
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    // The calls after a failed start must answer with the state of the object, not with the
    // start's own error code.
    EXPECT_EQ(s.GeraIntegracaoCupomFiscal(pedido, &erros), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(s.GeraNotaFiscal(1), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(s.ImportarDadosVelmo(), QH_E_NAO_INICIALIZADO);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CServidorIntegracaoInicio,
    ::testing::Values(
        CasoInicio{"BibliotecaAusente", true, "DEMO", static_cast<int32_t>(0x800407C1u)},
        CasoInicio{"SessaoRecusada", false, "OUTRA", static_cast<int32_t>(0x800407C2u)}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CServidorIntegracaoRegistros, LocalBaseRefusesHandOvers) {
    CServidorIntegracao s;
    s.SetBaseLocal(true);
    // Gives the local base the version file it is started with, copied from the main data folder.
    std::filesystem::create_directories(pasta_.Arquivo("inst") + "/Replicado");
    std::filesystem::copy_file(Dados("QHVERSAO.DAT"),
                               pasta_.Arquivo("inst") + "/Replicado/QHVERSAO.DAT");
    // The start must succeed, so that the refusals below come from the kind of base and not from a
    // missing start.
    ASSERT_EQ(s.Inicializa(kEmpresa, 1, 1), 0);
    _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido{};
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
    EXPECT_EQ(s.GeraIntegracaoMapaResumo(pedido, &erros), QH_E_TIPO_BASE);
    EXPECT_EQ(s.GeraNotaFiscal(1), QH_E_TIPO_BASE);
}

}  // namespace
