#include "vbservidor/demo/DemoExportacao.h"

#include <cstdint>
#include <initializer_list>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

namespace {

// Code, width, decimals, decimal comma kept, date or time form, its separator.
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

bool Falha(std::string* erro, const std::string& texto, CQHBufferDados& f) {
    if (erro) *erro = texto + " (" + std::to_string(f.GetUltimoErro()->GetCodigoErro()) + ")";
    return false;
}

// Whether a layout of the kind is stored; false also when the read failed.
bool Existe(CQHBufferDados& f, uint8_t tipo, bool& existe) {
    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    filtro.TipoExportacao = tipo;
    T_Lista<CQHDadosExportacao> lista;
    if (f.BuscaExportacao(filtro, &lista, 0) < 0) return false;
    existe = lista.GetQuantidade() > 0;
    return true;
}

bool Grava(CQHBufferDados& f, CQHDadosExportacao& e, std::string* erro) {
    bool existe = false;
    if (!Existe(f, e.GetTipoExportacao(), existe))
        return Falha(erro, "cannot read the export layouts", f);
    if (existe) return true;
    uint32_t numero = 0;
    if (f.GravaExportacao(0, &e, &numero) < 0 || numero == 0)
        return Falha(erro, "the export layout " + e.GetCodigo() + " was not stored", f);
    return true;
}

}  // namespace

bool GravaExportacoesDemo(CQHBufferDados& f, std::string* erro) {
    // Coupons by semicolons: COO, CCF, issue date (dd/mm/yyyy), amount to
    // pay (comma kept); item number, name, final amount; form description,
    // applied (comma kept).
    CQHDadosExportacao cupons;
    cupons.SetTipoExportacao(1);
    cupons.SetCodigo("CUPONS");
    cupons.SetNome("Cupons do período");
    cupons.SetSeparador(';');
    AdicionaCampos(cupons, {{0, 6},
                            {1, 6},
                            {3, 0, 0, 0, 2, '/'},
                            {14, 10, 2, 1},
                            {45, 3},
                            {55, 40},
                            {39, 10, 2, 1},
                            {62, 20},
                            {64, 10, 2, 1}});
    if (!Grava(f, cupons, erro)) return false;

    // Products of the first category, fixed widths: code, name, unit
    // price. A product layout takes at least one category: without the
    // ERP's categories there is none to write.
    _REG_QH_FILTRO_CATEGORIAPS filtro{};
    T_Lista<CQHDadosCategoria> categorias;
    if (f.BuscaCategoriaProduto(filtro, &categorias) < 0 || categorias.GetQuantidade() == 0)
        return true;
    CQHDadosExportacao produtos;
    produtos.SetTipoExportacao(0);
    produtos.SetCodigo("BALANCA");
    produtos.SetNome("Produtos para a balança");
    AdicionaCampos(produtos, {{0, 10, 2}, {7, 30}, {30, 8, 2}});
    CQHDadosExportacaoCategoria c;
    c.SetPonteiroCategoria(categorias.GetRef(0).GetPonteiroCategoria());
    produtos.AdicionaCategoria(c);
    return Grava(f, produtos, erro);
}
