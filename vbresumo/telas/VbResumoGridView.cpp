/*
 * Supplies the cell texts of the map list and ties the list to the period tree and the form. A
 * period chosen in the tree goes into the document's filter, the document searches its keys again,
 * and then the grid is reset to match them. The form reaches the list through Atual to select a
 * map that already exists. Grid rows stand for positions in the document's registry, so a new
 * search must fill the registry before the rows are rebuilt.
 */
#include "vbresumo/telas/VbResumoGridView.h"

#include "framework/CursorEspera.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbresumo/logica/PeriodoArvore.h"

namespace {

// The view constructed last; null before the first one and once that view is destroyed.
CVbResumoGridView* g_lista = nullptr;

// Column kinds of the kit: 3 text, 6 number.
const std::vector<ColunaRegistro> kColunas = {
    {"Chave", 0, 110, 3, 0},
    {"Data Movimentação", 1, 100, 3, 0},
    {"Filial", 0, 100, 3, 0},
    {"Código ECF", 2, 100, 3, 0},
    {"Data Emissão", 1, 100, 3, 0},
    {"Grande Total", 2, 100, 3, 0},
    {"Venda Líquida", 2, 100, 3, 0},
    {"Venda Bruta", 2, 100, 3, 0},
    {"COO Redução Z", 2, 90, 6, 0},
    {"CRZ", 2, 80, 6, 0},
    {"CN", 1, 40, 3, 0},
    {"EF", 1, 40, 3, 0},
};

// Date 0 means no date and gives an empty cell.
std::string Data(uint32_t data) { return data ? CQHDataEx(data).FormataData("/") : std::string(); }

}  // namespace

CVbResumoGridView::CVbResumoGridView() { g_lista = this; }

CVbResumoGridView::~CVbResumoGridView() {
    // When a newer view has already taken the pointer, the end of an older one must not clear it.
    if (g_lista == this) g_lista = nullptr;
}

CVbResumoGridView* CVbResumoGridView::Atual() { return g_lista; }

const std::vector<ColunaRegistro>& CVbResumoGridView::Colunas() const { return kColunas; }

// False means no text could be made: an unknown column, no document, or a failed read of the
// branch or ECF record.
bool CVbResumoGridView::TextoColuna(const CMyQHDadosMapaResumo& m, int indice,
                                    std::string& texto) const {
    CVbResumoDoc* documento = GetDocumento();
    // The index is the position in kColunas, so a column moved or inserted there needs its case
    // changed here; for instance 10 is CN and 11 is EF.
    switch (indice) {
        case 0:
            texto = CQHChaveComposta::ChaveCompostaToString(m.GetChaveCompostaMapaResumo());
            return true;
        case 1:
            texto = Data(m.GetDataMovimentacao());
            return true;
        case 2: {
            // The map holds just a pointer to the branch, so the name is read through the data
            // connection; a negative result is a failure.
            CQHDadosFilial filial;
            if (!documento ||
                documento->GetConexoes()->LeBufferFilial(m.GetPonteiroFilial(), &filial) < 0)
                return false;
            texto = filial.GetNomeFantasia();
            return true;
        }
        case 3: {
            CQHDadosEmissorECF ecf;
            if (!documento ||
                documento->GetConexoes()->LeBufferEmissorECF(m.GetPonteiroECF(), &ecf, 255) < 0)
                return false;
            texto = ecf.GetCodigo();
            return true;
        }
        case 4:
            texto = Data(m.GetDataEmissao());
            return true;
        case 5:
            texto = FormataValorMilharDecimaisVariaveis(m.GetTotalizadorGeral());
            return true;
        case 6:
            texto = FormataValorMilharDecimaisVariaveis(m.GetVendaLiquida());
            return true;
        case 7:
            texto = FormataValorMilharDecimaisVariaveis(m.GetVendaBruta());
            return true;
        case 8:
            texto = std::to_string(m.GetCOOReducaoZ());
            return true;
        case 9:
            texto = std::to_string(m.GetCRZ());
            return true;
        case 10:
            texto = m.GetIntegradoContabil() ? "S" : "N";
            return true;
        case 11:
            texto = m.GetIntegradoFiscal() ? "S" : "N";
            return true;
        default:
            return false;
    }
}

void CVbResumoGridView::OnGravado(CQHZVFCDados* dados) {
    CQHZVFCGridViewTempl::OnGravado(dados);
    AtualizaLinhas();
}

void CVbResumoGridView::OnSelecao(uintptr_t valor1, uintptr_t /*valor2*/, CQHZVFCView* remetente) {
    CVbResumoDoc* documento = GetDocumento();
    if (!documento || remetente == this || valor1 == 0) return;
    CursorEspera espera;
    // The first value is the address of the sender's string, which must stay alive during this
    // call; nothing here keeps the address.
    const PeriodoArvore periodo =
        PeriodoArvore::DoTexto(*reinterpret_cast<const std::string*>(valor1));
    documento->GetFiltro().DataTreeViewInicial = periodo.inicial;
    documento->GetFiltro().DataTreeViewFinal = periodo.final;
    // The search uses the filter, so both ends of the period are set before it, and the grid is
    // reset after it.
    documento->BuscaMapas();
    if (CQHGrid* grade = GetGradeLogica()) grade->ResetGrid(true);
    AtualizaLinhas();
}

// The rows are refreshed before the key is looked up. Position 0 is a valid find; a negative one
// means the registry does not hold the key.
long CVbResumoGridView::SelecionaMapa(uint64_t chave) {
    CVbResumoDoc* documento = GetDocumento();
    CQHGrid* grade = GetGradeLogica();
    if (!documento || !grade) return 0;
    grade->ResetGrid(false);
    AtualizaLinhas();
    const int posicao = documento->GetRegistro().GetPosicao(chave);
    if (posicao < 0 || !grade->GetGridCore()) return 0;
    // The row the grid itself maps to that list position (its own numbering).
    long linha = 0;
    // Rows count from 1, which leaves 0 free to mean not found. If the position is 5 and
    // GetIDLinha(3) gives 5, the loop stops with linha 3.
    for (int l = 1; l <= grade->GetGridCore()->GetNumLinhas() && linha == 0; ++l)
        if (grade->GetIDLinha(static_cast<unsigned long>(l)) == posicao) linha = l;
    if (linha == 0) return 0;
    // Switched off just around the selection; the early returns above come before it, so none of
    // them can leave the question disabled.
    documento->SetConfirmaAbandono(false);
    grade->SelecionaLinha(static_cast<unsigned long>(linha), true);
    documento->SetConfirmaAbandono(true);
    return linha;
}
