/*
 * Fills the date tree once the base class has initialised it. The master record, read through the
 * connection of the document's rules, gives the first and last viewing dates; PeriodoArvore turns
 * them and today's date into the period, and IncluiDatas builds the branches under the root.
 * Without a document, a tree control or started rules nothing is added.
 */
#include "vbnotas/telas/VbNotasTreeView.h"

#include <wx/treectrl.h>

#include "vbnotas/logica/TextosNotas.h"
#include "vbnotas/telas/VbNotasDoc.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace {
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
}

void CVbNotasTreeView::OnInicializa() {
    CQHZVFCTreeView::OnInicializa();
    auto* documento = dynamic_cast<CVbNotasDoc*>(GetDocument());
    wxTreeCtrl* arvore = GetTreeCtrl();
    if (!documento || !arvore) return;
    CQHTrataDadosCupomFiscal& regras = documento->GetLogica().GetRegras();
    // A user without the right to see coupons: the program is closing.
    if (!regras.EstaInicializado() || !regras.GetConexoes()) return;
    // Selecting the root raises a selection event in wxWidgets, so the tree is kept quiet while it
    // is built. The earlier state is put back at the end, not simply false, in case the caller had
    // already set it.
    const bool quieto = GetQuieto();
    SetQuieto(true);
    CQHDadosMestre mestre;
    const long r = regras.GetConexoes()->LeBufferMestre(&mestre);
    if (r < 0)
        ReportaErroFatal(
            static_cast<uint32_t>(r), 382922,
            static_cast<int32_t>(regras.GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
            "VbNotasTreeView", 38, kCompilacao);
    CQHDataEx hoje;
    hoje.SetDataAtual();
    const FaixaMovimento periodo = PeriodoArvore(mestre.GetDataVisualizacaoInicial(),
                                                 mestre.GetDataVisualizacaoFinal(), hoje.GetData());
    const wxTreeItemId raiz = IncluiDatas(kRaiz, 1, periodo.inicial, periodo.final, 1);
    if (raiz.IsOk()) {
        arvore->SelectItem(raiz);
        arvore->Expand(raiz);
    }
    SetQuieto(quieto);
}
