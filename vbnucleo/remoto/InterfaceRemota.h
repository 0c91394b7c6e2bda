#pragma once
// CInterfaceRemota: one server object of the server program as the client
// sees it: the channel and the object's server code. Its initialisation asks
// the server whether the session may use that object.

#include <cstdint>
#include <memory>
#include <string>

#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/canal/CanalCliente.h"

namespace vbcanal {
class Quadro;
}

class CInterfaceRemota {
public:
    CInterfaceRemota(std::shared_ptr<CCanalCliente> canal, EServidorAcesso servidor);
    virtual ~CInterfaceRemota();

    EServidorAcesso Servidor() const { return m_servidor; }
    // The transport's status: 0 when an answer came.
    virtual long Chama(int32_t numero, const std::string& dados, vbcanal::Quadro* resposta);
    // A call sent now and waited for later (CChamadaCanal::Espera); without
    // a channel, made at once through Chama.
    virtual std::unique_ptr<CChamadaCanal> Inicia(int32_t numero, std::string dados,
                                                  vbcanal::Quadro* resposta);
    virtual long Login(const std::string& dados, vbcanal::Quadro* resposta);
    // 0, or the status the server or the transport answered.
    virtual long Inicializa();

private:
    std::shared_ptr<CCanalCliente> m_canal;
    EServidorAcesso m_servidor;
};
