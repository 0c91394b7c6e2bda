#pragma once
// CQHControleCheck: runs the data-file check of one company: the seven group
// checks, each with its own message list and file buffers, in parallel (one
// thread per group) or one after the other; merges their lines in the fixed
// group order (master, ERP master data, pre-sale/DAV, integration,
// replicated, daily summary, coupons) and hands every line, or none, to the
// caller.
//
// The data connection is got on the calling thread before the groups start;
// the groups share it, and their calls through it are serialised.

#include <functional>
#include <memory>
#include <mutex>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosTipoMensagem.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/T_Lista.h"

class CParametrosThread;
class CQHCheckBase;

class CQHControleCheck : public CQHBaseParaRotinas {
public:
    // Makes the n-th group (0..6, group order) with its reference kind set.
    using FabricaGrupo = std::function<std::unique_ptr<CQHCheckBase>(int indice)>;

    CQHControleCheck();
    ~CQHControleCheck() override;

    virtual long Executa(const _REG_QH_FILTRO_CHECKPS& filtro,
                         _REG_QH_LISTA_TIPO_MENSAGEMPS* saida);
    virtual long ExecutaParalelo(const _REG_QH_FILTRO_CHECKPS& filtro,
                                 _REG_QH_LISTA_TIPO_MENSAGEMPS* saida);
    virtual long ExecutaSequencial(const _REG_QH_FILTRO_CHECKPS& filtro,
                                   _REG_QH_LISTA_TIPO_MENSAGEMPS* saida);

    static void ExecutaCheckThread(CParametrosThread* parametros);
    // 0, or E_OUTOFMEMORY with the output as far as it was filled.
    static long CopiaListaMensagensCheck(const T_Lista<CQHDadosTipoMensagem>& lista,
                                         _REG_QH_LISTA_TIPO_MENSAGEMPS* saida);
    // The seven groups in group order, with the reference kinds the
    // controller gives them.
    static std::unique_ptr<CQHCheckBase> CriaGrupo(int indice);

    // For tests: another maker of the groups.
    void SetFabricaGrupo(FabricaGrupo fabrica) { m_fabrica = std::move(fabrica); }

    static constexpr int kGrupos = 7;

protected:
    long OnInicializa() override { return 0; }

private:
    long PreparaGrupo(CQHCheckBase* grupo, T_Lista<CQHDadosTipoMensagem>* lista,
                      class CQHCheckBuffer* buffer);

    FabricaGrupo m_fabrica;
    std::mutex m_travaConexao;
};
