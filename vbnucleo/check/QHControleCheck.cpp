/*
 * Runs the check groups for one filter and hands their messages back as a single plain array. The
 * factory makes a group by index, PreparaGrupo wires it to a message list, a check buffer and the
 * shared connection lock, and then its Executa runs. The parallel path gives each group its own
 * thread, list and buffer and joins the lists in group order; the sequential path shares one list
 * and one buffer. Messages are copied out only when no group failed, so a failed run returns a
 * code and leaves the output untouched.
 */
#include "vbnucleo/check/QHControleCheck.h"

#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "vbnucleo/check/CParametrosThread.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckConexaoVelmo.h"
#include "vbnucleo/check/QHCheckCupom.h"
#include "vbnucleo/check/QHCheckIntegracao.h"
#include "vbnucleo/check/QHCheckMapaResumo.h"
#include "vbnucleo/check/QHCheckMestre.h"
#include "vbnucleo/check/QHCheckPVDAV.h"
#include "vbnucleo/check/QHCheckReplicado.h"

// The factory is held in a member, so another one can take the place of CriaGrupo.
CQHControleCheck::CQHControleCheck() : m_fabrica(&CQHControleCheck::CriaGrupo) {}

CQHControleCheck::~CQHControleCheck() {
    if (EstaInicializado()) Finaliza();
}

// The index fixes the order in which groups run one by one and in which their messages are joined.
// An unknown index gives null, which both run paths treat as a failure.
std::unique_ptr<CQHCheckBase> CQHControleCheck::CriaGrupo(int indice) {
    std::unique_ptr<CQHCheckBase> grupo;
    bool referenciaErro = false;
    switch (indice) {
        case 0:
            grupo = std::make_unique<CQHCheckMestre>();
            break;
        case 1:
            grupo = std::make_unique<CQHCheckConexaoVelmo>();
            break;
        case 2:
            grupo = std::make_unique<CQHCheckPVDAV>();
            referenciaErro = true;
            break;
        case 3:
            grupo = std::make_unique<CQHCheckIntegracao>();
            break;
        case 4:
            grupo = std::make_unique<CQHCheckReplicado>();
            break;
        case 5:
            grupo = std::make_unique<CQHCheckMapaResumo>();
            referenciaErro = true;
            break;
        case 6:
            grupo = std::make_unique<CQHCheckCupom>();
            referenciaErro = true;
            break;
        default:
            return nullptr;
    }
    // Set only for PV/DAV, summary map and coupon; the other groups keep their own default type
    // for failed references.
    if (referenciaErro) grupo->TipoMensagemReferencia = CQHDadosTipoMensagem::kErro;
    return grupo;
}

// saida is written only if the whole run succeeds.
long CQHControleCheck::Executa(const _REG_QH_FILTRO_CHECKPS& filtro,
                               _REG_QH_LISTA_TIPO_MENSAGEMPS* saida) {
    return ExecutaParalelo(filtro, saida);
}

// Runs on the group's thread. The result goes into the parameter block, as a thread has no return
// value, and may be read only after the join.
void CQHControleCheck::ExecutaCheckThread(CParametrosThread* parametros) {
    parametros->Resultado = static_cast<int32_t>(parametros->Grupo->Executa(*parametros->Filtro));
}

// The group gets bare pointers and owns none of these objects, so the caller must keep list and
// buffer alive while it runs. They are set before Inicializa.
long CQHControleCheck::PreparaGrupo(CQHCheckBase* grupo, T_Lista<CQHDadosTipoMensagem>* lista,
                                    CQHCheckBuffer* buffer) {
    grupo->SetConexoes(GetConexoes());
    grupo->SetBaseLocal(GetBaseLocal());
    grupo->ListaMensagens = lista;
    grupo->CheckBuffer = buffer;
    // One lock for all groups: their connections are shared even when lists and buffers are not.
    grupo->TravaConexao = &m_travaConexao;
    return grupo->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
}

long CQHControleCheck::ExecutaParalelo(const _REG_QH_FILTRO_CHECKPS& filtro,
                                       _REG_QH_LISTA_TIPO_MENSAGEMPS* saida) {
    // Got here, on the calling thread, before any group starts.
    GetConexoes();
    // Threads receive addresses of these objects. Holding them by unique_ptr keeps the addresses
    // fixed while the vectors grow.
    std::vector<std::unique_ptr<T_Lista<CQHDadosTipoMensagem>>> listas;
    std::vector<std::unique_ptr<CQHCheckBase>> grupos;
    std::vector<std::unique_ptr<CParametrosThread>> parametros;
    std::vector<std::unique_ptr<CQHCheckBuffer>> buffers;
    // Creates the objects of all groups first, because the joining loop below visits each index
    // even if the start stops early.
    for (int i = 0; i < kGrupos; ++i) {
        listas.push_back(std::make_unique<T_Lista<CQHDadosTipoMensagem>>());
        grupos.push_back(m_fabrica(i));
        parametros.push_back(std::make_unique<CParametrosThread>());
        buffers.push_back(std::make_unique<CQHCheckBuffer>());
    }
    std::vector<std::thread> threads;
    long resultado = 0;
    bool falhou = false;
    for (int i = 0; i < kGrupos && !falhou; ++i) {
        buffers[i]->BaseLocal = GetBaseLocal();
        resultado = buffers[i]->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        // A missing group leaves resultado at 0 or above; falhou records the failure and E_FAIL
        // stands in for a zero code at the end.
        if (resultado < 0 || !grupos[i]) {
            falhou = true;
            break;
        }
        resultado = PreparaGrupo(grupos[i].get(), listas[i].get(), buffers[i].get());
        if (resultado < 0) {
            falhou = true;
            break;
        }
        parametros[i]->Grupo = grupos[i].get();
        parametros[i]->Filtro = &filtro;
        try {
            threads.emplace_back(&CQHControleCheck::ExecutaCheckThread, parametros[i].get());
        } catch (const std::system_error&) {
            // Ends the loop through its condition. Threads already started go on and are joined
            // below.
            falhou = true;
        }
    }
    if (threads.empty()) falhou = true;
    // Needed on the failure path too: destroying a joinable std::thread ends the program, and
    // running groups still use the lists, buffers and filter.
    for (std::thread& t : threads) t.join();

    T_Lista<CQHDadosTipoMensagem> juntas;
    // Goes by group index and not by finishing time, so the message order is the same in each run.
    for (int i = 0; i < kGrupos; ++i) {
        const T_Lista<CQHDadosTipoMensagem>& lista = *listas[i];
        for (int m = 0; m < lista.GetQuantidade(); ++m) juntas.Adiciona(lista.GetRef(m));
        listas[i].reset();
        if (parametros[i]->Resultado != 0) {
            falhou = true;
            // Keeps the first code: one from the preparation wins over those of the threads, and a
            // lower group over a higher one.
            if (resultado == 0) resultado = parametros[i]->Resultado;
        }
        // The group goes before its buffer, to which it holds a bare pointer.
        grupos[i].reset();
        parametros[i].reset();
        buffers[i].reset();
    }
    if (falhou) return resultado != 0 ? resultado : E_FAIL;
    return CopiaListaMensagensCheck(juntas, saida);
}

// Runs the groups one after another on the calling thread and stops at the first negative result.
// A positive result does not stop it, while the parallel path counts any nonzero result as a
// failure.
long CQHControleCheck::ExecutaSequencial(const _REG_QH_FILTRO_CHECKPS& filtro,
                                         _REG_QH_LISTA_TIPO_MENSAGEMPS* saida) {
    GetConexoes();
    T_Lista<CQHDadosTipoMensagem> lista;
    CQHCheckBuffer buffer;
    buffer.BaseLocal = GetBaseLocal();
    long resultado = buffer.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (resultado < 0) return resultado;
    std::vector<std::unique_ptr<CQHCheckBase>> grupos;
    for (int i = 0; i < kGrupos; ++i) grupos.push_back(m_fabrica(i));
    for (auto& grupo : grupos) {
        if (!grupo) {
            resultado = E_FAIL;
            break;
        }
        resultado = PreparaGrupo(grupo.get(), &lista, &buffer);
        if (resultado < 0) break;
        resultado = grupo->Executa(filtro);
        if (resultado < 0) break;
    }
    // Releases the groups while the list and buffer they point to still exist.
    grupos.clear();
    if (resultado < 0) return resultado;
    return CopiaListaMensagensCheck(lista, saida);
}

// Allocates the array and each text with new[] and passes them on through saida, so they must be
// released by whoever receives it.
long CQHControleCheck::CopiaListaMensagensCheck(const T_Lista<CQHDadosTipoMensagem>& lista,
                                                _REG_QH_LISTA_TIPO_MENSAGEMPS* saida) {
    // Cleared first, so an empty list or a failed array allocation leaves a count of 0 and a null
    // pointer.
    saida->Quantidade = 0;
    saida->Lista = nullptr;
    const int quantidade = lista.GetQuantidade();
    if (quantidade == 0) return 0;
    auto* elementos = new (std::nothrow) _REG_QH_TIPO_MENSAGEMPS[quantidade];
    if (elementos == nullptr) return E_OUTOFMEMORY;
    // A message with empty text keeps a null pointer and size 0 from this.
    std::memset(elementos, 0, sizeof(_REG_QH_TIPO_MENSAGEMPS) * quantidade);
    // Set before the texts are copied. If one allocation fails, what was already allocated can
    // still be reached through saida, and the entries not yet filled are zero.
    saida->Lista = elementos;
    saida->Quantidade = static_cast<uint32_t>(quantidade);
    for (int i = 0; i < quantidade; ++i) {
        const CQHDadosTipoMensagem& mensagem = lista.GetRef(i);
        const std::string texto = mensagem.GetMensagem();
        if (!texto.empty()) {
            char* bloco = new (std::nothrow) char[texto.size() + 1];
            if (bloco == nullptr) return E_OUTOFMEMORY;
            std::memcpy(bloco, texto.c_str(), texto.size() + 1);
            elementos[i].Mensagem = bloco;
            // The size includes the closing zero byte: a text of 3 bytes gives 4.
            elementos[i].TamanhoMensagem = static_cast<uint32_t>(texto.size() + 1);
        }
        elementos[i].TipoMensagem = mensagem.GetTipoMensagem();
    }
    return 0;
}
