#include "test/support/dia_fiscal/PassosMestre.h"

#include <vector>

#include "test/support/dia_fiscal/PassosServidor.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/regras/QHTrataDadosAtalho.h"
#include "vbnucleo/regras/QHTrataDadosExportacao.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace passos_mestre {

namespace {

bool Falha(std::string* erro, const std::string& texto, CQHBufferDados& fachada) {
    *erro = texto + ": error " + std::to_string(fachada.GetUltimoErro()->GetCodigoErro()) + " (" +
            std::to_string(fachada.GetUltimoErro()->GetHr()) + ")";
    return false;
}

}  // namespace

// The branch's own limits: the supervisor up to 20%, the cashier up to 5%.
bool LimitesDesconto(Dia& dia, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            CQHDadosMestreFilial filial;
            if (f.LeMestreFilial(1, &filial, 0xFFFF) < 0)
                return Falha(erro, "cannot read the branch's master record", f);
            const struct {
                const char* apelido;
                int64_t percentual;
            } limites[] = {{"SUPERVISOR", 20}, {"CAIXA", 5}};
            filial.RemoveTodosLimiteDesconto();
            for (const auto& l : limites) {
                // The demo's few users, by nickname.
                uint32_t ponteiro = 0;
                for (uint32_t n = 1; n <= 10 && ponteiro == 0; ++n) {
                    CQHDadosUsuario usuario;
                    if (f.LeUsuario(n, &usuario) >= 0 && usuario.GetApelido() == l.apelido)
                        ponteiro = n;
                }
                if (ponteiro == 0) return Falha(erro, std::string("no user ") + l.apelido, f);
                CQHDadosLimiteDesconto limite;
                limite.SetPonteiroUsuario(ponteiro);
                limite.SetTipoLimiteDesconto(CQHDadosCupom::kDescontoPercentual);
                limite.SetLimiteDesconto(CyDe(l.percentual * 10000));
                filial.AdicionaLimiteDesconto(limite);
            }
            if (f.GravaMestreFilial(1, &filial) < 0)
                return Falha(erro, "the branch's master record was not written", f);
            return true;
        },
        erro);
}

// A coupon export of fixed widths and, when there are categories, a product
// export by categories separated by semicolons.
bool Exportacoes(Dia& dia, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            CQHTrataDadosExportacao regras;
            regras.Inicializa(CPreparaDemo::kEmpresa, dia.supervisor, dia.sessao);
            regras.SetConexoes(&f);

            // A product export by categories, when the ERP has categories
            // (the demo has none yet).
            _REG_QH_FILTRO_CATEGORIAPS filtro{};
            T_Lista<CQHDadosCategoria> categorias;
            f.BuscaCategoriaProduto(filtro, &categorias);
            CQHDadosExportacao produtos;
            produtos.SetTipoExportacao(0);
            produtos.SetCodigo("EXPPRD");
            produtos.SetNome("Produtos por categoria");
            produtos.SetSeparador(';');
            for (uint32_t campo : {0u, 1u, 2u}) {
                CQHDadosExportacaoCampo c;
                c.SetCampo(campo);
                produtos.AdicionaCampo(c);
            }
            for (int i = 0; i < categorias.GetQuantidade() && i < 2; ++i) {
                CQHDadosExportacaoCategoria c;
                c.SetPonteiroCategoria(categorias.GetRef(i).GetPonteiroCategoria());
                produtos.AdicionaCategoria(c);
            }
            CQHDadosExportacao cupons;
            cupons.SetTipoExportacao(1);
            cupons.SetCodigo("EXPCUP");
            cupons.SetNome("Cupons do dia");
            for (uint32_t campo : {0u, 1u, 2u, 3u}) {
                CQHDadosExportacaoCampo c;
                c.SetCampo(campo);
                c.SetTamanho(12);
                cupons.AdicionaCampo(c);
            }
            std::vector<CQHDadosExportacao*> exportacoes = {&cupons};
            if (produtos.GetQuantidadeCategoria() > 0) exportacoes.push_back(&produtos);
            for (CQHDadosExportacao* e : exportacoes) {
                uint32_t numero = 0;
                if (!regras.ValidarGravacao(e))
                    return Falha(erro, "the export " + e->GetCodigo() + " was refused", f);
                if (f.GravaExportacao(0, e, &numero) < 0 || numero == 0)
                    return Falha(erro, "the export " + e->GetCodigo() + " was not stored", f);
            }
            return true;
        },
        erro);
}

// Two shortcuts of the sale screen's commands, through the shortcut rules.
bool Atalhos(Dia& dia, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            CQHTrataDadosAtalho regras;
            regras.Inicializa(CPreparaDemo::kEmpresa, dia.supervisor, dia.sessao);
            regras.SetConexoes(&f);
            if (regras.CarregarTabelaAtalhos() < 0)
                return Falha(erro, "the shortcuts did not load", f);
            T_Lista<CQHDadosAtalho>* linhas = nullptr;
            uint32_t tela = 0;
            for (uint32_t t = 1; t < 64 && linhas == nullptr; ++t) {
                linhas = regras.GetAtalhosTela(t);
                if (linhas && linhas->GetQuantidade() < 2) linhas = nullptr;
                tela = t;
            }
            if (linhas == nullptr) return Falha(erro, "no screen with two commands", f);
            linhas->GetRef(0).SetTecla('K');
            linhas->GetRef(0).SetModificador(1);
            linhas->GetRef(0).SetMostraAtalho(1);
            linhas->GetRef(1).SetTecla('L');
            linhas->GetRef(1).SetModificador(1);
            if (regras.GravarTabelaAtalhos() < 0)
                return Falha(
                    erro, "the shortcuts of screen " + std::to_string(tela) + " were not written",
                    f);
            return true;
        },
        erro);
}

}  // namespace passos_mestre
