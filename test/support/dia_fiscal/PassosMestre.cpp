#include "test/support/dia_fiscal/PassosMestre.h"

#include <initializer_list>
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

namespace {

// One field of an export: code, width, decimals, decimal comma kept, date
// or time format and its separator.
struct Campo {
    uint32_t codigo;
    uint16_t tamanho = 0;
    uint16_t decimais = 0;
    uint8_t virgula = 0;
    uint8_t formato = 0;
    char separador = 0;
};

void AdicionaCampos(CQHDadosExportacao& e, std::initializer_list<Campo> campos) {
    for (const Campo& campo : campos) {
        CQHDadosExportacaoCampo c;
        c.SetCampo(campo.codigo);
        c.SetTamanho(campo.tamanho);
        c.SetDecimais(campo.decimais);
        c.SetVirgula(campo.virgula);
        c.SetFormatoDataHora(campo.formato);
        c.SetSeparadorDataHora(campo.separador);
        e.AdicionaCampo(c);
    }
}

}  // namespace

// Two coupon exports, with coupon ("C"), item ("I") and payment ("P")
// fields: one of fixed widths, one separated by semicolons; and, when the
// server has categories, a product export by categories, by semicolons.
bool Exportacoes(Dia& dia, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            CQHTrataDadosExportacao regras;
            regras.Inicializa(CPreparaDemo::kEmpresa, dia.supervisor, dia.sessao);
            regras.SetConexoes(&f);

            _REG_QH_FILTRO_CATEGORIAPS filtro{};
            T_Lista<CQHDadosCategoria> categorias;
            f.BuscaCategoriaProduto(filtro, &categorias);
            CQHDadosExportacao produtos;
            produtos.SetTipoExportacao(0);
            produtos.SetCodigo("EXPPRD");
            produtos.SetNome("Produtos por categoria");
            produtos.SetSeparador(';');
            AdicionaCampos(produtos, {{0, 10, 2}, {7, 30}, {35, 1}, {30, 5, 2, 1}});
            for (int i = 0; i < categorias.GetQuantidade() && i < 2; ++i) {
                CQHDadosExportacaoCategoria c;
                c.SetPonteiroCategoria(categorias.GetRef(i).GetPonteiroCategoria());
                produtos.AdicionaCategoria(c);
            }

            // Fixed widths (every field has one, dates too, though their
            // format decides): COO, movement date (yyyy-mm-dd), cancelled,
            // amount to pay, condition surcharge, consumer CPF, condition
            // code; item number, name, quantity, unit price (with its
            // comma), final amount, tax situation, rate, cancelled; form
            // code, applied, received, change, due date (ddmmyy).
            CQHDadosExportacao cupons;
            cupons.SetTipoExportacao(1);
            cupons.SetCodigo("EXPCUP");
            cupons.SetNome("Cupons do dia");
            AdicionaCampos(cupons, {{0, 6},         {2, 10, 0, 0, 3, '-'},
                                    {6, 1},         {14, 10, 2},
                                    {10, 8, 2},     {25, 14},
                                    {29, 4},        {45, 3},
                                    {55, 20},       {31, 9, 3},
                                    {32, 10, 2, 1}, {39, 10, 2},
                                    {49, 1},        {40, 5, 2},
                                    {47, 1},        {61, 4},
                                    {64, 10, 2},    {65, 10, 2},
                                    {66, 10, 2},    {67, 6, 0, 0, 0}});
            // Semicolons: COO, CCF, issue date (dd/mm/yyyy), origin, amount
            // to pay (comma kept), client code; item number, name, final
            // amount; form description, applied (comma kept), due date
            // (yymmdd).
            CQHDadosExportacao separados;
            separados.SetTipoExportacao(1);
            separados.SetCodigo("EXPCUP_PV");
            separados.SetNome("Cupons separados");
            separados.SetSeparador(';');
            AdicionaCampos(separados, {{0, 6},
                                       {1, 6},
                                       {3, 0, 0, 0, 2, '/'},
                                       {5, 20},
                                       {14, 10, 2, 1},
                                       {24, 10},
                                       {45, 3},
                                       {55, 40},
                                       {39, 10, 2},
                                       {62, 20},
                                       {64, 10, 2, 1},
                                       {67, 0, 0, 0, 1}});
            std::vector<CQHDadosExportacao*> exportacoes = {&cupons, &separados};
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
