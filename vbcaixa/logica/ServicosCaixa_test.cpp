// The forced close-down a failed start asks for (another printer's base, a
// refused check): the till's local base goes only when nothing in it waits
// for the server.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/QHZVVelmoAppInfo.h"
#include "vbcaixa/logica/ServicosCaixaTeste.h"
#include "vbnucleo/arquivos/QHArquivos.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

class EncerramentoInicioCaixa : public SincronizacaoTeste {
protected:
    void SetUp() override {
        SincronizacaoTeste::SetUp();
        CQHArquivos arquivos;
        ASSERT_EQ(arquivos.Inicializa(kEmpresa, 7, 1), 0);
        std::vector<std::string> lista;
        arquivos.GetListaArqCupom(&lista, true);
        ASSERT_FALSE(lista.empty());
        cupons_ = lista.front();
        if (cupons_.substr(cupons_.rfind('/') + 1).find('.') == std::string::npos)
            cupons_ += "20261210.DAT";
    }
    // The till's control file and one coupon file of the day.
    void GravaBase() {
        REG_QH_CTRL_REPLICADO& r = controle_.GetRegCtrlReplicado();
        std::memset(&r, 0, sizeof r);
        CQHControleSincronizacao::GravaEmpresaControle(&r, kEmpresa);
        CQHControleSincronizacao::GravaSerialControle(&r, kSerie);
        r.PonteiroUsuario = 7;
        ASSERT_EQ(controle_.GravarArquivoReplicacao(), 0);
        Grava(cupons_, "cupons do dia");
    }

    std::string cupons_;
    CQHZVVelmoAppInfo info_;
};

// The close-down sends what waits first: the base goes only once the server
// took it; a server that is down (or refuses) leaves the base whole for the
// next start, control file and operator included.
TEST_F(EncerramentoInicioCaixa, BaseWithCouponsTheServerDidNotTakeStays) {
    struct Caso {
        const char* nome;
        long gravacao;
        bool sai;
    };
    for (const Caso& c : {Caso{"servidor aceita", 0, true}, Caso{"servidor fora", E_FAIL, false}}) {
        SCOPED_TRACE(c.nome);
        GravaBase();
        local_.cupons.RemoveTodos();
        local_.cupons.Adiciona(CQHDadosCupom());
        servidor_.Limpa();
        servidor_.statusGravacao["GravaListaCupomFiscal"] = c.gravacao;
        ServicosCaixaSemJanelas servicos(controle_, info_);
        EXPECT_EQ(servicos.ForcaEncerramento(), c.sai);
        EXPECT_EQ(Existe(Replicado("QHCTRREP.DAT")), !c.sai);
        EXPECT_EQ(Existe(cupons_), !c.sai);
        if (!c.sai) EXPECT_EQ(Le(cupons_), "cupons do dia");
    }
}

}  // namespace
