/*
 * Turns document notices into calls of the view's virtual operations. The wx view unwraps the hint
 * in OnUpdate and passes its type and record to TrataNotificacao, which checks the record's own
 * type before casting it. A notice whose record is missing or of another type is dropped, while
 * those that carry no data ignore the record.
 */
#include "framework/QHZVFCView.h"

void CQHZVFCView::TrataNotificacao(CQHZVFCView* remetente, int tipo, AvisoFramework* aviso) {
    switch (tipo) {
        case NOTIFICA_CARREGADOS:
            if (!aviso) return;
            if (aviso->tipo == AVISO_REGISTRO) {
                OnRegistro(static_cast<AvisoRegistro*>(aviso)->posicao);
            } else if (aviso->tipo == AVISO_REGISTROS) {
                auto* registros = static_cast<AvisoRegistros*>(aviso);
                OnRegistros(static_cast<int>(registros->registros.size()), registros->selecionadas);
            }
            return;
        case NOTIFICA_SELECAO:
            if (aviso && aviso->tipo == AVISO_SELECAO) {
                auto* pedido = static_cast<PedidoSelecao*>(aviso);
                OnSelecao(pedido->valor1, pedido->valor2, remetente);
            }
            return;
        case NOTIFICA_GRAVADO:
            if (!aviso) return;
            if (aviso->tipo == AVISO_GRAVADO) {
                auto* gravado = static_cast<AvisoGravado*>(aviso);
                // The sign picks the operation: 0 calls OnGravado, a positive result such as 3
                // calls OnGravadoResultado with it, and a negative one calls neither. The group
                // below follows the same rule.
                if (gravado->resultado == 0) OnGravado(gravado->dados.get());
                else if (gravado->resultado > 0)
                    OnGravadoResultado(gravado->dados.get(), gravado->resultado);
            } else if (aviso->tipo == AVISO_GRAVADOS) {
                auto* gravados = static_cast<AvisoGravados*>(aviso);
                // These pointers are borrowed and the array is local, so a view must not keep the
                // array after the call.
                std::vector<CQHZVFCDados*> dados;
                for (auto& d : gravados->dados) dados.push_back(d.get());
                const int n = static_cast<int>(dados.size());
                if (gravados->resultado == 0) OnGravados(n, dados.data());
                else if (gravados->resultado > 0)
                    OnGravadosResultado(n, dados.data(), gravados->resultado);
            }
            return;
        case NOTIFICA_COPIA:
            if (aviso && aviso->tipo == AVISO_COPIA)
                OnCopia(static_cast<AvisoCopia*>(aviso)->dados.get());
            return;
        case NOTIFICA_INCLUSAO: OnInclusao(); return;
        case NOTIFICA_INICIALIZA: OnInicializa(); return;
        case NOTIFICA_FINALIZA: OnFinaliza(); return;
        case NOTIFICA_FECHA_EMPRESA: OnFechaEmpresa(); return;
        default: return;
    }
}

void CQHZVFCViewWx::OnUpdate(wxView* remetente, wxObject* dica) {
    // A null hint or one of another class gives null here and is ignored.
    auto* aviso = dynamic_cast<CQHZVFCDica*>(dica);
    if (!aviso) return;
    TrataNotificacao(dynamic_cast<CQHZVFCView*>(remetente), aviso->tipo, aviso->aviso);
}
